#include "app/MainWindow.h"

#include "app/BuiltInData.h"
#include "app/Clock.h"
#include "app/ConnectionSpeed.h"
#include "app/PlayerKeys.h"
#include "app/ScreenSaverHold.h"
#include "app/StateViews.h"
#include "app/TrayHook.h"
#include "app/TrayIcon.h"
#include "app/VideoCommands.h"
#include "app/ViewerLayouts.h"
#include "app/WindowSystem.h"
#include "assets/Endpoints.h"
#include "assets/HighDensityPictures.h"
#include "bible/BibleLibrary.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ClipActivation.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/LinksBox.h"
#include "catalogue/QuestionBox.h"
#include "catalogue/TopicLoader.h"
#include "catalogue/TopicStrip.h"
#include "model/ViewerState.h"
#include "playback/LiveChannels.h"
#include "playback/MediaPlayer.h"
#include "playback/QuestionSeries.h"
#include "web/InternetCache.h"
#include "web/WebPane.h"
#include "widgets/ButtonEx.h"
#include "widgets/PictureBox.h"
#include "widgets/Units.h"
#include "widgets/VideoBox.h"

#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {


// Where two controls overlap, the one earlier here lies on top.
const char* const kCreationOrder[] = {
    ControlName::QAContPlayBox, ControlName::BibleButtonBox, ControlName::ButtonBox1, ControlName::MiniViewerButtons,
    ControlName::List1, ControlName::OrlaTitle, ControlName::Tanong, ControlName::WMPnBrowserBox,
    ControlName::LinkBox, ControlName::MdemSpdBox, ControlName::LiveBcastBox, ControlName::ExitButton,
    ControlName::ClipButton, ControlName::ControlsShow, ControlName::ControlsHide, ControlName::videoFitToSize,
    ControlName::AlwaysOnTop, ControlName::VideoFull, ControlName::MinimizeButton, ControlName::videoDefaultSize,
    ControlName::Sarado, ControlName::MiniViewer, ControlName::SmallViewer, ControlName::DisplayQuestion,
    ControlName::OrlaTitle1, ControlName::LargeViewer, ControlName::speed, ControlName::ClipUrl, ControlName::Loc,
    ControlName::OrlaTitle2, ControlName::SmallScrn, ControlName::BigScrn,
};

// What a screen reader calls the panels, and the picture buttons that have no
// tooltip to be named by (the title pictures, a panel's background). The inner
// frames that scroll the strips stay unnamed, so a strip is not announced twice.
const char* const kSpokenNames[][2] = {
    {ControlName::BibleButtonBox, "Bible collections"}, {ControlName::ButtonBox1, "Topics"},
    {ControlName::ClipButton, "Clips"}, {ControlName::WMPnBrowserBox, "Video"},
    {ControlName::LiveBcastBox, "Live channels"}, {ControlName::LiveBcastBgrnd, "Live channels"},
    {ControlName::MiniViewerButtons, "Mini viewer live channels"}, {ControlName::MdemSpdBox, "Connection speed"},
    {ControlName::LinkBox, "Links"}, {ControlName::QAContPlayBox, "Question series"},
    {ControlName::OrlaTitle, "Vimora"}, {ControlName::OrlaTitle1, "Vimora"}, {ControlName::OrlaTitle2, "Vimora"},
};

QLineEdit* textBox(QWidget* parent, const char* name, const QRect& rect, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rect);
    return box;
}

QFont makeFont(const char* family, double points, bool bold = false)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

MainWindow::MainWindow(const Platform& platform, QWidget* parent, const WindowLayout::Sources& layout)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("Vimora"));
    setWindowTitle(QString());
    // Also the notification area's icon.
    setWindowIcon(QIcon(QStringLiteral(":/icons/vimora.png")));
    setAttribute(Qt::WA_QuitOnClose);
    setFont(makeFont("Arial", 8.25));
    // The panel title and the clip panel take the tooltip background; in this
    // window's dark look that is a deep navy.
    QPalette pal = palette();
    pal.setColor(QPalette::ToolTipBase, QColor(0x10, 0x1A, 0x2B));
    setPalette(pal);
    // What the boxes `speed`, `Loc`, `ClipUrl` and `QANum` show, at its start.
    m_state = new ViewerState(this);
    m_state->setSpeedCode(QStringLiteral("64"));
    m_state->setMediaBase(QString::fromLatin1(Endpoints::MediaBaseUrl));
    m_state->setClipUrl(QStringLiteral("Text1"));
    m_state->setQuestionNumber(QStringLiteral("0"));
    // The player goes with the window, before the video box that holds its view.
    m_platform.player->setParent(this);
    if (m_platform.screenSaver)
        new ScreenSaverHold(m_platform.player->model(), *m_platform.screenSaver, this);
    // The design size: a client area 788 pixels wide and 994 high; start-up
    // shortens it to the window's real height.
    resize(Units::twipsToPixels(StartWidthTwips), 994);
    setBackgroundPicture(m_photos.Photo(29));
    buildControls(layout);
    // Every control looked up by name is found here, once; a window that lacks
    // one was built from broken data and does not start.
    QStringList missing;
    m_controls = WindowControls::resolve(*this, &missing);
    BuiltInData::requireNone(missing);
    makeHelpers();
    stackControls();
    connectControls();
    startUp();
}

MainWindow::~MainWindow()
{
    // The window's last event: the icon goes with it.
    m_trayHook->TrayWindowProc(TrayHook::Message::Destroy);
}

ButtonEx* MainWindow::button(const char* name) const
{
    return &m_controls.button(name);
}

void MainWindow::buildControls(const WindowLayout::Sources& layout)
{
    WindowLayout::build(this, layout);
    m_wmpBox = new PictureBox(this);
    m_wmpBox->setObjectName(QLatin1String(ControlName::WMPnBrowserBox));
    m_wmpBox->setGeometry(VideoBox::LargeBox);
    m_wmpBox->setBackColor(Qt::black);

    m_tanong = new QuestionBox(this);
    // The small viewers lay the question box over the video, which is a native
    // window: only a native window can lie above it.
    m_tanong->setAttribute(Qt::WA_NativeWindow);
    m_tanong->setGeometry(28, 58, 210, 184);

    m_clipTitle = new QLabel(this);
    m_clipTitle->setObjectName(QLatin1String(ControlName::ClipTitle1));
    m_clipTitle->setGeometry(22, 281, 216, 15);
    m_clipTitle->setAlignment(Qt::AlignCenter);
    m_clipTitle->setFrameShape(QFrame::Box);
    m_clipTitle->setFont(makeFont("MS Sans Serif", 8.25));
    m_clipTitle->setAutoFillBackground(true);
    {
        QPalette pal = m_clipTitle->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x80));
        m_clipTitle->setPalette(pal);
    }

    m_clipPanel = new ClipPanel(m_clipTitle, m_tanong, this);
    m_clipPanel->setGeometry(Units::twipsRect(405, 4560, 3180, 1755));

    m_clock = new QLabel(QStringLiteral("Clock"), this);
    m_clock->setObjectName(QLatin1String(ControlName::Clock));
    m_clock->setGeometry(368, 504, 261, 37);
    m_clock->setAlignment(Qt::AlignCenter);
    m_clock->setWordWrap(true);
    m_clock->setFont(makeFont("Tahoma", 11.25, true));
    m_clock->setStyleSheet(QStringLiteral("color: rgb(128, 255, 128);"));
    m_clock->setToolTip(QStringLiteral("Current Day Date and Time"));

    m_speed = textBox(this, ControlName::speed, {478, 724, 59, 17}, QStringLiteral("64"));
    m_loc = textBox(this, ControlName::Loc, {540, 722, 59, 19}, QString::fromLatin1(Endpoints::MediaBaseUrl));
    m_loc->setVisible(false);
    m_clipUrl = textBox(this, ControlName::ClipUrl, {478, 704, 59, 19}, QStringLiteral("Text1"));
    m_clipUrl->setVisible(false);

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QLatin1String(ControlName::List1));
    m_list1->setGeometry(360, 706, 59, 30);
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QLatin1String(ControlName::Label1));
    m_label1->setGeometry(430, 756, 55, 17);
    m_label1->setVisible(false);

    // The player and the two browser panes share the video box; a shown pane
    // covers the player, and the picture pane covers the page pane.
    MediaPlayer* player = m_platform.player;
    QWidget* wmp1 = player->view();
    wmp1->setParent(m_wmpBox);
    wmp1->setObjectName(QLatin1String(ControlName::WMP1));
    wmp1->setGeometry(0, 0, VideoBox::LargeBox.width(), VideoBox::ControlsOutOfView);
    player->setStretchToFit(true);
    player->setEnableContextMenu(false);
    player->setURL(QString::fromLatin1(Endpoints::DaxmoorLive1));
    player->setTitle(LiveChannels::titleOf(player->URL()));
    wmp1->show();
    WebPane* panes[] = {m_platform.webBrowser1, m_platform.webBrowser2};
    const char* paneNames[] = {ControlName::WebBrowser1, ControlName::WebBrowser2};
    // WebBrowser2 starts as wide and high as WebBrowser1; the links box gives it
    // the box's own frame when it first shows a picture.
    const QRect paneRects[] = {VideoBox::LargePane1, QRect(QPoint(0, 0), VideoBox::LargePane1.size())};
    for (int i = 0; i < 2; ++i) {
        panes[i]->setParent(m_wmpBox);
        panes[i]->setObjectName(QLatin1String(paneNames[i]));
        panes[i]->setGeometry(paneRects[i]);
        panes[i]->setVisible(false);
    }
    stackVideoBox();
    // The player makes its native window only when its engine starts, after the
    // window is on screen, and a new native window comes out above its siblings:
    // it is put back beneath the panes then.
    wmp1->installEventFilter(this);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer1->start();

    m_mnutray = new QMenu(QStringLiteral("Popup"), this);
    m_mnutray->setObjectName(QStringLiteral("mnutray"));
    const char* items[][2] = {{ControlName::mnuTrayLarge, "&Large Viewer"},
                              {ControlName::mnuTrayMedium, "&Small Viewer"},
                              {ControlName::mnuTraySmall, "&Mini Viewer"}};
    for (const auto& item : items)
        m_mnutray->addAction(QString::fromLatin1(item[1]))->setObjectName(QLatin1String(item[0]));
    // The icon's way out, for a window hidden to it: the same exit as Sarado.
    m_mnutray->addSeparator();
    m_mnutray->addAction(QStringLiteral("Quit"))->setObjectName(QLatin1String(ControlName::mnuTrayQuit));

    // The question number's box lies in the question series' panel.
    auto* qaBox = findChild<QWidget*>(QLatin1String(ControlName::QAContPlayBox));
    m_qaNum = textBox(qaBox ? qaBox : this, ControlName::QANum, Units::twipsRect(338, 15, 435, 285),
                      QStringLiteral("0"));
    m_qaNum->setAlignment(Qt::AlignCenter);
    m_qaNum->setToolTip(QStringLiteral("Enter Question Number you want to start watching (1-645 only)"));
    {
        QPalette pal = m_qaNum->palette();
        pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        pal.setColor(QPalette::Text, Qt::black);
        m_qaNum->setPalette(pal);
    }
}

void MainWindow::makeHelpers()
{
    m_alwaysOnTop = button(ControlName::AlwaysOnTop);
    StateViews::show(*m_state, {*m_speed, *m_loc, *m_clipUrl, *m_qaNum});
    m_topics = std::make_unique<TopicLoader>(*m_clipPanel, *m_state, *m_platform.webBrowser1, m_photos);
    QList<ButtonEx*> topicButtons;
    for (const char* name : ControlName::SegBut)
        topicButtons << button(name);
    m_topicStrip = new TopicStrip(this,
                                  {m_controls.widget(ControlName::ButtonBox3), topicButtons,
                                   *button(ControlName::ScrolLeft), *button(ControlName::ScrolRight)},
                                  [this](int n) { loadTopic(n); });
    QList<ButtonEx*> collectionButtons;
    for (int n = 1; n <= Catalogue::CollectionCount; ++n) {
        if (const BibleCollection* collection = Catalogue::instance().collection(n))
            collectionButtons << &m_controls.button(collection->button);
    }
    m_bible = new BibleLibrary(this,
                               {m_controls.widget(ControlName::BibleButBoxIn), collectionButtons,
                                *button(ControlName::BibleScrollLeft), *button(ControlName::BibleScrollRight)},
                               *m_clipPanel, *m_state, *m_platform.webBrowser1, *m_platform.webBrowser2, m_photos);
    m_links = new LinksBox(this, {*m_clipPanel, *m_state, *m_platform.player, *m_platform.player->view(),
                                  *m_platform.webBrowser1, *m_platform.webBrowser2, *m_platform.shell, m_photos,
                                  m_controls.widget(ControlName::DisplayQuestion), *button(ControlName::SupportedLinks),
                                  *button(ControlName::iRadio), *button(ControlName::SatPic),
                                  *button(ControlName::Homepage)});
    m_activation = std::make_unique<ClipActivation>(ClipActivation::Controls{
        *m_clipPanel, *m_platform.player, *m_platform.webBrowser1, *m_platform.webBrowser2,
        *m_platform.shell, *m_state});
    m_internetCache = std::make_unique<InternetCache>(*m_platform.urlCache, *m_list1, *m_label1);
    m_activation->ClearCachedUrl = [this](const QString& address) { m_internetCache->ClearCachedUrl(address); };
    m_live = new LiveChannels(this, *m_platform.player, *m_platform.webBrowser1);
    for (int i = 0; i < LiveChannels::ChannelCount; ++i) {
        const LiveChannels::Channel& channel = LiveChannels::channel(i);
        for (const char* name : {channel.button, channel.mini})
            connect(button(name), &ButtonEx::Click, m_live, [this, &channel] { m_live->play(channel); });
    }
    ConnectionSpeed::Buttons speedButtons{};
    for (int k = 0; k < ConnectionSpeed::ButtonCount; ++k)
        speedButtons[k] = button(ControlName::Option[k]);
    m_connectionSpeed = new ConnectionSpeed(this, speedButtons, *m_state);
    m_activation->ModemSpeed = [this] { m_connectionSpeed->ModemSpeed(); };

    for (const auto& [name, spoken] : kSpokenNames)
        m_controls.widget(name).setAccessibleName(QString::fromLatin1(spoken));

    m_series = new QuestionSeries(*m_state, *m_platform.player, QString::fromLatin1(Endpoints::SeriesBaseUrl), this);
    ButtonEx* contPlay = button(ControlName::QAContPlay);
    ButtonEx* stop = button(ControlName::QAStop);
    connect(contPlay, &ButtonEx::Click, m_series, &QuestionSeries::QAContPlay);
    connect(stop, &ButtonEx::Click, m_series, &QuestionSeries::QAStop);
    connect(m_series, &QuestionSeries::playingChanged, this, [contPlay, stop](bool playing) {
        contPlay->setEnabled(!playing);
        stop->setEnabled(playing);
    });
}

void MainWindow::stackControls()
{
    // Labels lie on the background beneath everything; among the other controls
    // the one created earlier lies on top.
    for (int i = int(std::size(kCreationOrder)) - 1; i >= 0; --i)
        m_controls.widget(kCreationOrder[i]).raise();
    m_clipTitle->lower();
    m_clock->lower();
    m_label1->lower();
}

void MainWindow::connectControls()
{
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::tick);
    m_trayHook = std::make_unique<TrayHook>(*m_platform.tray, *m_platform.windows);
    connect(button(ControlName::MinimizeButton), &ButtonEx::Click, this, [this] { m_trayHook->minimizeWindow(); });
    auto* video = new VideoCommands(this, m_controls, *m_platform.player);
    // The browser panes keep the player's keys for their pages, and the
    // question box for its own scrolling and typing.
    new PlayerKeys(*this, *m_platform.player, *video, *m_live, {m_platform.webBrowser1, m_platform.webBrowser2, m_tanong});
    new ViewerLayouts(
        {this, &m_controls, &m_photos, m_platform.windows, [this](const QPixmap& p) { setBackgroundPicture(p); }});
    const auto exit = [this] { exitProgram(); };
    connect(button(ControlName::ExitButton), &ButtonEx::Click, this, exit);
    connect(button(ControlName::Sarado), &ButtonEx::Click, this, exit);
    connect(&m_controls.action(ControlName::mnuTrayQuit), &QAction::triggered, this, exit);
    connect(m_alwaysOnTop, &ButtonEx::Click, this, [this] {
        m_platform.windows->MakeTopmost(this);
        m_alwaysOnTop->setEnabled(false);
    });
    connect(m_clipPanel, &ClipPanel::clipClicked, this, [this](int k) { m_activation->click(k); });
    connect(m_tanong, &QuestionBox::Click, this, [this] { m_tanong->setVisible(false); });
}

void MainWindow::startUp()
{
    resize(width(), Units::twipsToPixels(StartHeightTwips));
    m_topicStrip->SegButtons();
    m_clipPanel->ShowClipButtons();
    button(ControlName::Option3)->setEnabled(false);
    m_state->setSpeedCode(QStringLiteral("64"));
    loadTopic(1);
    button(ControlName::videoFitToSize)->setEnabled(false);
    QWidget* wmp1 = m_platform.player->view();
    wmp1->resize(wmp1->width(), VideoBox::ControlsOutOfView);

    placeAtTopCentre(StartWidthTwips);

    const int state = windowStateCode();
    m_lastState = state == 1 ? 0 : state;

    m_trayHook->AddTrayIcon({this, [this] { return m_lastState; }, [this](int state) { SetTrayMenuItems(state); }},
                            m_mnutray);
    m_trayHook->SetTrayTip(QStringLiteral("Elmstead webTV viewer"));
}

void MainWindow::bringBack()
{
    m_trayHook->bringBack();
}

void MainWindow::exitProgram()
{
    m_platform.windows->exitProcess(1);
}

void MainWindow::stackVideoBox()
{
    // Raised in turn, the panes restack their native windows even where the
    // widgets' own order is already right.
    m_platform.webBrowser1->raise();
    m_platform.webBrowser2->raise();
}

bool MainWindow::focusNextPrevChild(bool next)
{
    QWidget* const from = focusWidget() ? focusWidget() : this;
    QWidget* at = from;
    do {
        at = next ? at->nextInFocusChain() : at->previousInFocusChain();
        const bool stop = at->window() == this && (at->focusPolicy() & Qt::TabFocus) && at->isVisible()
                          && at->isEnabled() && !at->visibleRegion().isEmpty();
        if (stop) {
            at->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (at != from);
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WinIdChange && watched == m_platform.player->view()) {
        // Queued: the native window is being made while this event is sent.
        QMetaObject::invokeMethod(this, &MainWindow::stackVideoBox, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::placeAtTopCentre(double widthTwips)
{
    const double screenTwips = Units::pixelsToTwips(m_platform.windows->screenWidth(this));
    move(Units::twipsToPixels(screenTwips / 2 - widthTwips / 2), 0);
}

void MainWindow::loadTopic(int n)
{
    m_topics->load(n);
}

void MainWindow::tick()
{
    m_clockTicked = true;
    m_clock->repaint();
    m_clock->setText(formatClockLine(QDateTime::currentDateTime()));
}

void MainWindow::setBackgroundPicture(const QPixmap& picture)
{
    m_background = picture;
    update();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x18, 0x1C, 0x24));
    HighDensityPictures::draw(p, QPoint(0, 0), m_background);
}

void MainWindow::mousePressEvent(QMouseEvent* e)
{
    // Only the bare background moves the window; presses that a control let
    // through are not drags.
    if (childAt(e->position().toPoint()) == nullptr)
        m_platform.windows->DragWindow(this);
}

int MainWindow::windowStateCode() const
{
    if (windowState() & Qt::WindowMinimized)
        return 1;
    if (windowState() & Qt::WindowMaximized)
        return 2;
    return 0;
}

void MainWindow::SetTrayMenuItems(int windowState)
{
    if (windowState < 0 || windowState > 2)
        return;
    for (QAction* action : m_mnutray->actions())
        action->setEnabled(true);
}

void MainWindow::windowResized()
{
    const int state = windowStateCode();
    SetTrayMenuItems(state);
    if (state != 1)
        m_lastState = state;
}

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    windowResized();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // A question series waiting for the player ends with the window.
    m_series->endWaits();
    QWidget::closeEvent(e);
}

void MainWindow::hideEvent(QHideEvent* e)
{
    // Hidden or minimised, nobody sees the clock: it rests rather than wake the
    // process every second.
    if (m_timer1->isActive()) {
        m_timer1->stop();
        m_clockResting = true;
    }
    QWidget::hideEvent(e);
}

void MainWindow::showEvent(QShowEvent* e)
{
    // Shown again, the clock reads the time at once and ticks on; before its
    // first tick it keeps its design text, as at start.
    if (m_clockResting) {
        m_clockResting = false;
        if (m_clockTicked)
            tick();
        m_timer1->start();
    }
    QWidget::showEvent(e);
}

void MainWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        windowResized();
}
