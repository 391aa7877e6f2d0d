/*
 * Fills the clip panel from fixed lists and sets the mode that tells ClipActivation how a click is
 * handled: Radyo slots hold stream addresses the player plays as they are, Photo slots hold
 * picture addresses, and Link buttons open the site list. Each list first goes through clearPanel,
 * then fills its slots and applies a grid.
 */
#include "catalogue/LinksBox.h"

#include "assets/Endpoints.h"
#include "assets/LinkSites.h"
#include "assets/PhotoStore.h"
#include "catalogue/ClipActivation.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "model/ViewerState.h"
#include "web/Shell.h"
#include "web/WebPane.h"
#include "widgets/ButtonEx.h"
#include "widgets/VideoBox.h"

const LinksBox::Entry LinksBox::RadioList[6] = {
    {25, "RMN - DZXL", Endpoints::RadioRmnDzxl},
    {26, "DZRH", Endpoints::RadioDzrh},
    {27, "Radyo Natin", Endpoints::RadioRadyoNatin},
    {28, "DWIZ", Endpoints::RadioDwiz},
    {45, "DZBB", Endpoints::RadioDzbb},
    {46, "DZRB", Endpoints::RadioDzrb},
};

const LinksBox::Entry LinksBox::PictureList[6] = {
    {48, "Latest Satellite IR Photo - Full Disk Pacific", Endpoints::SatellitePacific},
    {49, "Latest Satellite IR Photo South East Asia", Endpoints::SatelliteSouthEastAsia},
    {50, "Latest Satellite IR Photo Far East", Endpoints::SatelliteFarEast},
    {51, "Latest Satellite IR Photo US Gulf and East Coast", Endpoints::SatelliteUsGulf},
    {52, "Latest Satellite IR Photo NWA", Endpoints::SatelliteNational},
    {53, "Live Photo - Ortigas Fly-over", Endpoints::TrafficOrtigas},
};

LinksBox::LinksBox(QObject* parent, const Controls& controls)
    : QObject(parent)
    , m_c(controls)
{
    // Each box button's Click signal runs the method of the same name.
    connect(&m_c.supportedLinks, &ButtonEx::Click, this, &LinksBox::SupportedLinks);
    connect(&m_c.iRadio, &ButtonEx::Click, this, &LinksBox::iRadio);
    connect(&m_c.satPic, &ButtonEx::Click, this, &LinksBox::SatPic);
    connect(&m_c.homepage, &ButtonEx::Click, this, &LinksBox::Homepage);
}

// Unlike SegmentStart, this leaves the question box's text as it is; the mode is set before any
// slot is filled.
void LinksBox::clearPanel(ClipMode mode, const char* title)
{
    m_c.webBrowser1.setVisible(false);
    m_c.panel.ClearClipButton();
    m_c.panel.ClearTopic();
    m_c.panel.ShowClipButtons();
    m_c.state.setClipMode(mode);
    m_c.panel.setTitle(QLatin1String(title));
}

void LinksBox::fillSlot(int k, int picture, const QString& tooltip)
{
    m_c.panel.setButton(k, m_c.photos.Photo(picture), tooltip);
}

void LinksBox::iRadio()
{
    clearPanel(ClipMode::Radyo, "Internet AM Radio Broadcast");
    m_c.state.setQuestionShown(false);
    m_c.displayQuestion.setVisible(false);
    for (int k = 1; k <= 6; ++k) {
        const Entry& e = RadioList[k - 1];
        fillSlot(k, e.picture, QString::fromLatin1(e.tooltip));
        m_c.panel.slot(k).Excerpt.clear();
        // In Radyo mode a click hands this address to the player unchanged, without media base or
        // speed code.
        m_c.panel.slot(k).Path = QString::fromLatin1(e.address);
    }
    m_c.panel.SixButtons();
    m_c.state.setQuestionShown(false);
}

void LinksBox::SatPic()
{
    clearPanel(ClipMode::Photo, "Current Weather Sattelite Picture");
    m_c.state.setQuestionShown(false);
    // The player gets its picture height and the second pane its large place, since ClipActivation
    // shows pictures 1 to 5 in that pane and the sixth in the player.
    m_c.wmp1.resize(m_c.wmp1.width(), VideoBox::PictureHeight);
    m_c.webBrowser2.setGeometry(VideoBox::LargePane2);
    for (int k = 1; k <= 6; ++k) {
        const Entry& e = PictureList[k - 1];
        fillSlot(k, e.picture, QString::fromLatin1(e.tooltip));
        if (k == 6)
            m_c.panel.slot(k).Excerpt.clear();
        m_c.panel.slot(k).Path = QString::fromLatin1(e.address);
    }
    m_c.panel.SixButtons();
    m_c.state.setQuestionShown(false);
}

void LinksBox::SupportedLinks()
{
    // Slot paths stay empty after clearPanel: a click in Link mode takes its page from
    // LinkSites::List through linkPage.
    clearPanel(ClipMode::Link, "LINKS");
    // The tooltip is the address the button opens.
    for (int k = 1; k <= int(std::size(LinkSites::List)); ++k)
        fillSlot(k, LinkSites::List[k - 1].picture, QString::fromLatin1(LinkSites::List[k - 1].address));
    m_c.panel.TenButtons();
    m_c.state.setQuestionShown(false);
}

void LinksBox::Homepage()
{
    // The player is passed only so that a failure to open a browser can be reported in its status
    // line.
    ClipActivation::openSite(m_c.shell, m_c.player, QString::fromLatin1(Endpoints::Homepage));
}
