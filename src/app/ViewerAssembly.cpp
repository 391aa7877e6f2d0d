/*
 * Builds the Viewer through a short-lived ViewerAssembly that points at the new viewer and runs
 * its steps in a fixed order. Each step fills viewer fields that later steps read through
 * m_viewer. QObject helpers are parented to the viewer's m_helpers object, while TopicLoader,
 * ClipActivation, InternetCache, TrayHook, SearchActivation and MprisService go into the viewer's
 * unique_ptrs. Many connections use the window as their context object, so Qt drops them when the
 * window is destroyed. Media controls, when given, are attached last and the viewer owns them from
 * then on.
 */
#include "app/ViewerAssembly.h"

#include "app/ConnectionSpeed.h"
#include "app/MprisService.h"
#include "app/PlayerKeys.h"
#include "app/LiveButtons.h"
#include "app/PlayingChannelMarks.h"
#include "app/ScreenSaverHold.h"
#include "app/SessionBus.h"
#include "app/SearchActivation.h"
#include "app/SearchOpening.h"
#include "app/StateViews.h"
#include "app/TrayHook.h"
#include "app/TrayPlayerItems.h"
#include "app/VideoCommands.h"
#include "app/ViewerLayouts.h"
#include "app/WindowSystem.h"
#include "assets/Endpoints.h"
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
#include "search/SearchCatalogue.h"
#include "search/SearchIndexBuilder.h"
#include "web/InternetCache.h"
#include "web/WebPane.h"
#include "widgets/ButtonEx.h"
#include "widgets/VideoBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

// Passes an empty pointer, so serveMediaControls returns at once and the viewer's mediaControls()
// stays null.
std::unique_ptr<Viewer> ViewerAssembly::build(const Platform& platform, const WindowLayout::Sources& layout)
{
    std::unique_ptr<MprisService> none;
    return build(platform, layout, std::move(none));
}

std::unique_ptr<Viewer> ViewerAssembly::build(const Platform& platform, const WindowLayout::Sources& layout,
                                              std::unique_ptr<MprisService>&& mediaControls)
{
    // The Viewer constructor is private; this class reaches it and the viewer's fields as a
    // friend. The window is built on the platform's adapters before any helper, since every step
    // reads its controls.
    std::unique_ptr<Viewer> viewer(new Viewer(std::make_unique<MainWindow>(platform, layout)));
    ViewerAssembly assembly(*viewer);
    // The order matters. makeClipHelpers reads the state from makeState, and makeLiveAndSpeed sets
    // a hook on the ClipActivation made before it. makeSearch needs the topics, bible, links,
    // activation and live channels, and startUp uses the topic strip and the tray hook made in
    // wireWindowButtons.
    assembly.makeState();
    assembly.startPlayer();
    assembly.makeClipHelpers();
    assembly.makeLiveAndSpeed();
    assembly.makeQuestionSeries();
    assembly.makeSearch();
    assembly.wireWindowButtons();
    assembly.startUp();
    assembly.serveMediaControls(std::move(mediaControls));
    return viewer;
}

// Returns null both where SessionBus has no connected bus and where registering the service on it
// fails, so the result can go straight to build().
std::unique_ptr<MprisService> ViewerAssembly::mediaControls()
{
    const QDBusConnection bus = SessionBus::connection();
    if (!bus.isConnected())
        return nullptr;
    auto controls = std::make_unique<MprisService>();
    if (!controls->registerOn(bus))
        return nullptr;
    return controls;
}

// Caches the window, its platform and its controls once; the assembly is a local of build() and is
// gone when build() returns, while the references stay valid as long as the viewer.
ViewerAssembly::ViewerAssembly(Viewer& viewer)
    : m_viewer(viewer)
    , m_window(viewer.window())
    , m_platform(m_window.platform())
    , m_controls(m_window.controls())
    , m_helpers(&viewer.m_helpers)
{
}

ButtonEx& ViewerAssembly::button(const char* name) const
{
    return m_controls.button(name);
}

void ViewerAssembly::makeState()
{
    // What the boxes `speed`, `Loc`, `ClipUrl` and `QANum` show, at start.
    auto* state = new ViewerState(m_helpers);
    // StateViews::show below ties these four boxes to the state, so these starting values appear
    // at once and later changes follow.
    state->setSpeedCode(QStringLiteral("64"));
    state->setMediaBase(QString::fromLatin1(Endpoints::MediaBaseUrl));
    state->setClipUrl(QStringLiteral("Text1"));
    state->setQuestionNumber(QStringLiteral("0"));
    StateViews::show(*state,
                     {*m_window.speedBox(), *m_window.locBox(), *m_window.clipUrlBox(), *m_window.questionNumberBox()});
    // The question box shows itself as the state says, from now on.
    QuestionBox* tanong = m_window.tanong();
    // Set once by hand for the current value, since the connection below reacts only to later
    // changes.
    tanong->setVisible(state->questionShown());
    QObject::connect(state, &ViewerState::questionShownChanged, tanong, &QWidget::setVisible);
    m_viewer.m_state = state;
}

void ViewerAssembly::startPlayer()
{
    MediaPlayer& player = *m_platform.player;
    // ScreenSaverHold is made only where the platform offers a screen saver; only m_helpers keeps
    // it.
    if (m_platform.screenSaver)
        new ScreenSaverHold(player.model(), *m_platform.screenSaver, m_helpers);
    // Starts stretched to fit, which is why startUp disables videoFitToSize; the context menu
    // stays off until the OrlaTitle2 button turns it on.
    player.setStretchToFit(true);
    player.setEnableContextMenu(false);
    player.setURL(QString::fromLatin1(Endpoints::DaxmoorLive1));
    // The title is looked up from the URL just set, so the player's title matches the live channel
    // from the start.
    player.setTitle(LiveChannels::titleOf(player.URL()));
}

void ViewerAssembly::makeClipHelpers()
{
    ClipPanel& panel = *m_window.clipPanel();
    ViewerState& state = *m_viewer.m_state;
    m_viewer.m_topics = std::make_unique<TopicLoader>(panel, state, *m_platform.webBrowser1, m_window.photos());
    QList<ButtonEx*> topicButtons;
    // One topic button per name in ControlName::SegBut, in that order. TopicStrip calls back with
    // a topic number, which goes through Viewer::loadTopic.
    for (const char* name : ControlName::SegBut)
        topicButtons << &button(name);
    MainWindow* window = &m_window;
    Viewer* viewer = &m_viewer;
    m_viewer.m_topicStrip = new TopicStrip(m_helpers,
                                           {m_controls.widget(ControlName::ButtonBox3), topicButtons,
                                            button(ControlName::ScrolLeft), button(ControlName::ScrolRight)},
                                           [viewer](int n) { viewer->loadTopic(n); });
    QList<ButtonEx*> collectionButtons;
    // Collections are numbered 1 to CollectionCount. A number without a collection adds no button,
    // so the list can be shorter than the count.
    for (int n = 1; n <= Catalogue::CollectionCount; ++n) {
        if (const BibleCollection* collection = Catalogue::instance().collection(n))
            collectionButtons << &m_controls.button(collection->button);
    }
    const BibleLibrary::Controls bibleControls{m_controls.widget(ControlName::BibleButBoxIn), collectionButtons,
                                               button(ControlName::BibleScrollLeft),
                                               button(ControlName::BibleScrollRight)};
    m_viewer.m_bible = new BibleLibrary(m_helpers, bibleControls, panel, state, *m_platform.webBrowser1,
                                        *m_platform.webBrowser2, m_window.photos());
    m_viewer.m_links = new LinksBox(m_helpers, {panel, state, *m_platform.player, *m_platform.player->view(),
                                                *m_platform.webBrowser1, *m_platform.webBrowser2, *m_platform.shell,
                                                m_window.photos(), m_controls.widget(ControlName::DisplayQuestion),
                                                button(ControlName::SupportedLinks), button(ControlName::iRadio),
                                                button(ControlName::SatPic), button(ControlName::Homepage)});
    // ClipActivation gets its ClearCachedUrl hook here and its ModemSpeed hook in
    // makeLiveAndSpeed. Both are std::function members set after construction, and each captures a
    // raw pointer to an object the viewer owns.
    m_viewer.m_activation = std::make_unique<ClipActivation>(ClipActivation::Controls{
        panel, *m_platform.player, *m_platform.webBrowser1, *m_platform.webBrowser2, *m_platform.shell, state});
    m_viewer.m_internetCache =
        std::make_unique<InternetCache>(*m_platform.urlCache, *m_window.list1(), *m_window.label1());
    InternetCache* cache = m_viewer.m_internetCache.get();
    m_viewer.m_activation->ClearCachedUrl = [cache](const QString& address) { cache->ClearCachedUrl(address); };
    ClipActivation* activation = m_viewer.m_activation.get();
    // With the window as context, clip clicks stop reaching ClipActivation once the window is
    // gone.
    QObject::connect(&panel, &ClipPanel::clipClicked, window, [activation](int k) { activation->click(k); });
    QuestionBox* tanong = m_window.tanong();
    // A click on the question box hides it through the state; questionShownChanged, wired in
    // makeState, then hides the widget.
    QObject::connect(tanong, &QuestionBox::Click, window, [s = &state] { s->setQuestionShown(false); });
}

void ViewerAssembly::makeLiveAndSpeed()
{
    LiveChannels* live = new LiveChannels(m_helpers, *m_platform.player, *m_platform.webBrowser1);
    // Each channel i is played from both LiveButtons::Of[i].button and LiveButtons::Of[i].mini;
    // the lambda holds a reference to the channel returned by LiveChannels::channel.
    for (int i = 0; i < LiveChannels::ChannelCount; ++i) {
        const LiveChannels::Channel& channel = LiveChannels::channel(i);
        for (const char* name : {LiveButtons::Of[i].button, LiveButtons::Of[i].mini})
            QObject::connect(&button(name), &ButtonEx::Click, live, [live, &channel] { live->play(channel); });
    }
    m_viewer.m_live = live;
    // PlayingChannelMarks is kept only through m_helpers and is not stored in the viewer.
    new PlayingChannelMarks(m_helpers, m_controls, *m_platform.player, *live);
    ConnectionSpeed::Buttons speedButtons{};
    // The ConnectionSpeed::ButtonCount buttons are taken from ControlName::Option in index order.
    for (int k = 0; k < ConnectionSpeed::ButtonCount; ++k)
        speedButtons[k] = &button(ControlName::Option[k]);
    ConnectionSpeed* speed = new ConnectionSpeed(m_helpers, speedButtons, *m_viewer.m_state);
    m_viewer.m_connectionSpeed = speed;
    // Needs m_activation from makeClipHelpers; run before that step, this would dereference a null
    // pointer.
    m_viewer.m_activation->ModemSpeed = [speed] { speed->ModemSpeed(); };
}

void ViewerAssembly::makeQuestionSeries()
{
    auto* series = new QuestionSeries(*m_viewer.m_state, *m_platform.player,
                                      QString::fromLatin1(Endpoints::SeriesBaseUrl), m_helpers);
    ButtonEx* contPlay = &button(ControlName::QAContPlay);
    ButtonEx* stop = &button(ControlName::QAStop);
    QObject::connect(contPlay, &ButtonEx::Click, series, &QuestionSeries::QAContPlay);
    QObject::connect(stop, &ButtonEx::Click, series, &QuestionSeries::QAStop);
    // While a series plays, QAContPlay is disabled and Stop enabled; the reverse applies once it
    // stops playing.
    QObject::connect(series, &QuestionSeries::playingChanged, &m_window, [contPlay, stop](bool playing) {
        contPlay->setEnabled(!playing);
        stop->setEnabled(playing);
    });
    // Stop can be clicked whenever a run goes, however it started (a typed
    // number, a keystroke that took over), and only then. With no run left,
    // QAContPlay is offered again: Stop, which the button swap leaves as its
    // only way back, cannot be clicked any more.
    QObject::connect(series, &QuestionSeries::runningChanged, &m_window, [contPlay, stop](bool running) {
        stop->setEnabled(running);
        if (!running)
            contPlay->setEnabled(true);
    });
    // Stop starts from the series' current running state, since runningChanged reports only later
    // changes.
    stop->setEnabled(series->running());
    // A question series waiting for the player ends with the window.
    QObject::connect(&m_window, &MainWindow::closing, series, &QuestionSeries::endWaits);
    m_viewer.m_series = series;
}

void ViewerAssembly::makeSearch()
{
    // The builder gets a function rather than a ready index; that function makes the index from
    // every catalogue item and QuestionSeries::LastQuestion.
    MainWindow* window = &m_window;
    // Read off the window's thread: the built-in catalogue is complete
    // and read-only before the window is built.
    auto* builder = new SearchIndexBuilder(
        [] { return SearchIndex(SearchCatalogue::items(Catalogue::instance()), QuestionSeries::LastQuestion); },
        m_helpers);
    ClipPanel& panel = *m_window.clipPanel();
    auto* opening = new SearchOpening(m_helpers,
                                      {*window, *panel.title(), panel, m_controls.widget(ControlName::WMPnBrowserBox),
                                       m_controls.widget(ControlName::DisplayQuestion)},
                                      *builder, *m_platform.player,
                                      {m_platform.webBrowser1, m_platform.webBrowser2, window->tanong()});
    // SearchActivation reaches topics, bible, links, clip panel, clip activation, live channels
    // and state, so this step must follow makeClipHelpers and makeLiveAndSpeed.
    m_viewer.m_searchActivation = std::make_unique<SearchActivation>(
        SearchActivation::Targets{*m_viewer.m_topics, *m_viewer.m_bible, *m_viewer.m_links, panel,
                                  *m_viewer.m_activation, *m_viewer.m_live, *m_viewer.m_state});
    SearchActivation* activation = m_viewer.m_searchActivation.get();
    // SearchOpening reports the chosen item through activated, and SearchActivation::activate acts
    // on it.
    QObject::connect(opening, &SearchOpening::activated, window,
                     [activation](const SearchItem& item) { activation->activate(item); });
    m_viewer.m_searchIndex = builder;
    m_viewer.m_searchOpening = opening;
}

void ViewerAssembly::wireWindowButtons()
{
    MainWindow* window = &m_window;
    // The tray hook exists from here on, but its icon is added only in startUp.
    m_viewer.m_trayHook = std::make_unique<TrayHook>(*m_platform.tray, *m_platform.windows);
    TrayHook* trayHook = m_viewer.m_trayHook.get();
    QObject::connect(&button(ControlName::MinimizeButton), &ButtonEx::Click, window,
                     [trayHook] { trayHook->minimizeWindow(); });
    auto* video = new VideoCommands(m_helpers, m_controls, *m_platform.player, *m_viewer.m_state);
    // The browser panes keep the player's keys for their pages, and the
    // question box for its own scrolling and typing.
    new PlayerKeys(m_helpers, *window, *m_platform.player, *video, *m_viewer.m_live,
                   {m_platform.webBrowser1, m_platform.webBrowser2, window->tanong()});
    new ViewerLayouts(m_helpers, {window, &m_controls, &m_window.photos(), m_platform.windows,
                                  [window](const QPixmap& p) { window->setBackgroundPicture(p); }});
    // ExitButton, Sarado and the tray's Quit item all share this one exit action.
    const auto exit = [window] { window->exitProgram(); };
    QObject::connect(&button(ControlName::ExitButton), &ButtonEx::Click, window, exit);
    QObject::connect(&button(ControlName::Sarado), &ButtonEx::Click, window, exit);
    QObject::connect(&m_controls.action(ControlName::mnuTrayQuit), &QAction::triggered, window, exit);
    ButtonEx* alwaysOnTop = &button(ControlName::AlwaysOnTop);
    WindowSystem* windows = m_platform.windows;
    // On for good once clicked, shown by the button disabling itself.
    alwaysOnTop->setKeepsState(true);
    QObject::connect(alwaysOnTop, &ButtonEx::Click, window, [window, windows, alwaysOnTop] {
        // One way only: the button disables itself, and nothing here clears topmost again.
        windows->MakeTopmost(window);
        alwaysOnTop->setEnabled(false);
    });
}

void ViewerAssembly::startUp()
{
    // The topic and clip buttons are laid out before topic 1 is loaded into the panel.
    m_viewer.m_topicStrip->SegButtons();
    m_window.clipPanel()->ShowClipButtons();
    // Sets the same speed code as makeState, now that ConnectionSpeed has been made on the state.
    m_viewer.m_state->setSpeedCode(QStringLiteral("64"));
    m_viewer.loadTopic(1);
    // Disabled because startPlayer already set stretch to fit; VideoCommands keeps enabled only
    // the button that would change the stretch.
    button(ControlName::videoFitToSize).setEnabled(false);
    QWidget* wmp1 = m_platform.player->view();
    // The player's view starts at the ControlsOutOfView height, the same height the ControlsHide
    // click sets.
    wmp1->resize(wmp1->width(), VideoBox::ControlsOutOfView);

    MainWindow* window = &m_window;
    // The Form gives TrayHook the window, its last unminimised state and a way to update the tray
    // menu's items; a right click on the icon opens the window's tray menu.
    m_viewer.m_trayHook->AddTrayIcon({window, [window] { return window->LastState(); },
                                      [window](WindowState state) { window->SetTrayMenuItems(state); }},
                                     window->trayMenu());
    const QString tip = QStringLiteral("Elmstead webTV viewer");
    // The same text is TrayPlayerItems' base tip, so TrayPlayerItems calls SetTrayTip only when a
    // title must be added or removed.
    m_viewer.m_trayHook->SetTrayTip(tip);
    TrayHook* trayHook = m_viewer.m_trayHook.get();
    new TrayPlayerItems(m_helpers, *m_platform.player,
                        {window->trayMenu(), &m_controls.action(ControlName::mnuTrayPlayPause),
                         &m_controls.action(ControlName::mnuTrayMute),
                         [trayHook](const QString& text) { trayHook->SetTrayTip(text); }},
                        tip);
}

void ViewerAssembly::serveMediaControls(std::unique_ptr<MprisService> mediaControls)
{
    // Without media controls the viewer's mediaControls() stays null.
    if (!mediaControls)
        return;
    Viewer* viewer = &m_viewer;
    MainWindow* window = &m_window;
    // The service gets the player, the live channels and the question series, plus callbacks that
    // bring the window back and that exit the program.
    mediaControls->attach({*m_platform.player, *m_viewer.m_live, *m_viewer.m_series, [viewer] { viewer->bringBack(); },
                           [window] { window->exitProgram(); }});
    // Moved in last; the Viewer destructor resets it before anything else.
    m_viewer.m_mediaControls = std::move(mediaControls);
}
