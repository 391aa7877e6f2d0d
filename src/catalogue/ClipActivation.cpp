/*
 * Turns a clip button's number into an action chosen by the mode held in ViewerState. click checks
 * the button's reach for that mode, copies its slot and branches: topic and radio clips store the
 * slot's path in the state, then build an address and hand it to the player. Awit, Bible and Photo
 * clips show a page or picture in a browser pane or the player, and Link buttons open a fixed site
 * list in the default browser.
 */
#include "catalogue/ClipActivation.h"

#include "assets/LinkSites.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "playback/MediaPlayer.h"
#include "playback/QuestionSeries.h"
#include "web/Shell.h"
#include "web/WebPane.h"

#include <QUrl>

// Both hooks start as no-ops, so a click before they are wired from outside runs nothing for them
// rather than throwing std::bad_function_call.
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
    // Only a failed open is reported; the notice names the URL's host, or the whole string when
    // QUrl finds no host in it.
    if (shell.openUrl(url))
        return;
    const QString host = QUrl(url).host();
    player.showNotice(QObject::tr("No web browser could be opened for %1").arg(host.isEmpty() ? url : host));
}

bool ClipActivation::handles(int n, ClipMode mode)
{
    // Every button handles the topic, radio and song modes; the others only
    // as far as the lists that use them reach.
    int reach = 0;
    switch (mode) {
    case ClipMode::Paksa:
    case ClipMode::Ask:
    case ClipMode::Radyo:
    case ClipMode::Awit: reach = ClipPanel::SlotCount; break;
    case ClipMode::Bible: reach = 21; break;
    case ClipMode::Link: reach = 10; break;
    case ClipMode::Photo: reach = 6; break;
    case ClipMode::None: break;
    }
    // Example: button 15 is handled in Bible mode (15 <= 21) but ignored in Link mode (15 > 10);
    // None keeps reach 0, so no button acts.
    return n >= 1 && n <= reach;
}

void ClipActivation::click(int n)
{
    ClipPanel& panel = m_c.panel;
    ViewerState& state = m_c.state;
    const ClipMode mode = state.clipMode();
    if (!handles(n, mode))
        return;
    const ClipSlot slot = panel.slot(n);

    // What the player names the clip by: its title, or in a question topic
    // the question's number.
    const QString tip = slot.Title;
    // The path and question text go into the state first because playClip reads them back from
    // there.
    if (mode == ClipMode::Paksa || mode == ClipMode::Ask) {
        state.setCurrentPath(slot.Path);
        state.setQuestionText(slot.Excerpt);
        m_c.webBrowser1.setVisible(false);
        mode == ClipMode::Paksa ? PaksaButton() : AskButton();
        m_c.player.setTitle(mode == ClipMode::Paksa ? tip : QuestionSeries::titleOf(tip));
    } else if (mode == ClipMode::Radyo) {
        state.setCurrentPath(slot.Path);
        m_c.webBrowser1.setVisible(false);
        RadyoButton();
        m_c.player.setTitle(tip);
    } else if (mode == ClipMode::Awit || mode == ClipMode::Bible) {
        // Unlike the Photo pane, no address is dropped from the cache before the first pane
        // navigates.
        showInPane(m_c.webBrowser1, QString(), slot.Path);
    } else if (mode == ClipMode::Photo && n <= 5) {
        // Photo buttons 1 to 5 show their picture in the second pane, first dropping that address
        // from the cache.
        showInPane(m_c.webBrowser2, slot.Path, slot.Path);
    } else if (mode == ClipMode::Photo) {
        // The last Photo button goes to the player instead, with its address dropped from the
        // cache and both panes hidden first.
        ClearCachedUrl(slot.Path);
        m_c.player.close();
        m_c.webBrowser1.setVisible(false);
        m_c.webBrowser2.setVisible(false);
        m_c.player.setURL(slot.Path);
        m_c.player.setTitle(tip);
    } else if (mode == ClipMode::Link) {
        // Link buttons ignore their slot and open the page that linkPage gives for the number.
        openSite(m_c.shell, m_c.player, linkPage(n));
    }
}

void ClipActivation::showInPane(WebPane& pane, const QString& cacheAddress, const QString& address)
{
    ClearCachedUrl(cacheAddress);
    // The player is closed before the pane is shown, so whatever was playing stops.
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
    const ViewerState& state = m_c.state;
    m_c.panel.tanong()->setText(state.questionText());
    TanongText();
    // TanongText has just flipped questionShown, so in Ask mode this pins it to shown whatever it
    // was; Paksa keeps the flip and lets ModemSpeed refresh the speed code before the address is
    // built, e.g. base B, path p and code c give Bpc.wmv.
    if (alwaysShowQuestion)
        m_c.state.setQuestionShown(true);
    if (runModemSpeed)
        ModemSpeed();
    playAddress(state.mediaBase() + state.currentPath() + state.speedCode() + QStringLiteral(".wmv"));
}

void ClipActivation::RadyoButton()
{
    playAddress(m_c.state.currentPath());
}

void ClipActivation::playAddress(const QString& address)
{
    m_c.state.setClipUrl(address);
    m_c.player.setURL(m_c.state.clipUrl());
}

void ClipActivation::TanongText()
{
    m_c.state.setQuestionShown(!m_c.state.questionShown());
}
