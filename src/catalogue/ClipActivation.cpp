#include "catalogue/ClipActivation.h"

#include "assets/LinkSites.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "playback/MediaPlayer.h"
#include "playback/QuestionSeries.h"
#include "web/Shell.h"
#include "web/WebPane.h"

#include <QLineEdit>
#include <QUrl>

ClipActivation::ClipActivation(const Controls& controls)
    : ModemSpeed([] {})
    , ClearCachedUrl([](const QString&) {})
    , m_c(controls)
{
}

QString ClipActivation::linkPage(int n)
{
    return n >= 1 && n <= int(std::size(LinkSites::List)) ? QString::fromLatin1(LinkSites::List[n - 1].address)
                                                          : QString();
}

void ClipActivation::openSite(Shell& shell, MediaPlayer& player, const QString& url)
{
    if (shell.openUrl(url))
        return;
    const QString host = QUrl(url).host();
    player.showNotice(QObject::tr("No web browser could be opened for %1").arg(host.isEmpty() ? url : host));
}

bool ClipActivation::handles(int n, const QString& mode) const
{
    // Every button handles the topic, radio and song modes; the others only
    // as far as the lists that use them reach.
    if (mode == u"Paksa" || mode == u"Ask" || mode == u"Radyo" || mode == u"Awit")
        return n >= 1 && n <= ClipPanel::SlotCount;
    if (mode == u"Bible")
        return n >= 1 && n <= 21;
    if (mode == u"Link")
        return n >= 1 && n <= 10;
    if (mode == u"Photo")
        return n >= 1 && n <= 6;
    return false;
}

void ClipActivation::click(int n)
{
    ClipPanel& panel = m_c.panel;
    const QString mode = panel.ClipMode;
    if (!handles(n, mode))
        return;
    const ClipSlot slot = panel.slot(n);

    // What the player names the clip by: the title on its button, or in a
    // question topic the question's number.
    const QString tip = panel.button(n)->toolTip();
    if (mode == u"Paksa" || mode == u"Ask") {
        panel.CurrentPath = slot.Path;
        panel.QuestionText = slot.Excerpt;
        m_c.webBrowser1.setVisible(false);
        mode == u"Paksa" ? PaksaButton() : AskButton();
        m_c.player.setTitle(mode == u"Paksa" ? tip : QuestionSeries::titleOf(tip));
    } else if (mode == u"Radyo") {
        panel.CurrentPath = slot.Path;
        m_c.webBrowser1.setVisible(false);
        RadyoButton();
        m_c.player.setTitle(tip);
    } else if (mode == u"Awit" || mode == u"Bible") {
        showInPane(m_c.webBrowser1, QString(), slot.Path);
    } else if (mode == u"Photo" && n <= 5) {
        showInPane(m_c.webBrowser2, slot.Path, slot.Path);
    } else if (mode == u"Photo") {
        ClearCachedUrl(slot.Path);
        m_c.player.close();
        m_c.webBrowser1.setVisible(false);
        m_c.webBrowser2.setVisible(false);
        m_c.player.setURL(slot.Path);
        m_c.player.setTitle(tip);
    } else if (mode == u"Link") {
        openSite(m_c.shell, m_c.player, linkPage(n));
    }
}

void ClipActivation::showInPane(WebPane& pane, const QString& cacheAddress, const QString& address)
{
    ClearCachedUrl(cacheAddress);
    m_c.player.close();
    pane.setVisible(true);
    pane.Navigate(address);
}

void ClipActivation::PaksaButton()
{
    playClip(false, true);
}

void ClipActivation::AskButton()
{
    playClip(true, false);
}

void ClipActivation::playClip(bool alwaysShowQuestion, bool runModemSpeed)
{
    ClipPanel& panel = m_c.panel;
    panel.tanong()->setText(panel.QuestionText);
    TanongText();
    if (alwaysShowQuestion)
        panel.tanong()->setVisible(true);
    if (runModemSpeed)
        ModemSpeed();
    playAddress(m_c.loc.text() + panel.CurrentPath + m_c.speed.text() + QStringLiteral(".wmv"));
}

void ClipActivation::RadyoButton()
{
    playAddress(m_c.panel.CurrentPath);
}

void ClipActivation::playAddress(const QString& address)
{
    m_c.clipUrl.setText(address);
    m_c.player.setURL(m_c.clipUrl.text());
}

void ClipActivation::TanongText()
{
    QuestionBox* box = m_c.panel.tanong();
    box->setVisible(box->isHidden());
}
