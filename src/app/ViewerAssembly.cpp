#include "app/ViewerAssembly.h"

#include "app/ConnectionSpeed.h"
#include "app/PlayerKeys.h"
#include "app/LiveButtons.h"
#include "app/PlayingChannelMarks.h"
#include "app/ScreenSaverHold.h"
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

namespace {

// The helpers are made in this order; each step may use those before it.
class Assembly {
public:
    explicit Assembly(MainWindow& window)
        : m_window(window)
        , m_platform(window.platform())
        , m_controls(window.controls())
        , m_helpers(window.helpers())
    {
    }

    void build()
    {
        makeState();
        startPlayer();
        makeClipHelpers();
        makeLiveAndSpeed();
        makeQuestionSeries();
        makeSearch();
        wireWindowButtons();
        startUp();
    }

private:
    ButtonEx& button(const char* name) const { return m_controls.button(name); }

    void makeState()
    {
        // What the boxes `speed`, `Loc`, `ClipUrl` and `QANum` show, at start.
        auto* state = new ViewerState(&m_window);
        state->setSpeedCode(QStringLiteral("64"));
        state->setMediaBase(QString::fromLatin1(Endpoints::MediaBaseUrl));
        state->setClipUrl(QStringLiteral("Text1"));
        state->setQuestionNumber(QStringLiteral("0"));
        StateViews::show(
            *state, {*m_window.speedBox(), *m_window.locBox(), *m_window.clipUrlBox(), *m_window.questionNumberBox()});
        m_helpers.state = state;
    }

    void startPlayer()
    {
        MediaPlayer& player = *m_platform.player;
        if (m_platform.screenSaver)
            new ScreenSaverHold(player.model(), *m_platform.screenSaver, &m_window);
        player.setStretchToFit(true);
        player.setEnableContextMenu(false);
        player.setURL(QString::fromLatin1(Endpoints::DaxmoorLive1));
        player.setTitle(LiveChannels::titleOf(player.URL()));
    }

    void makeClipHelpers()
    {
        ClipPanel& panel = *m_window.clipPanel();
        ViewerState& state = *m_helpers.state;
        m_helpers.topics = std::make_unique<TopicLoader>(panel, state, *m_platform.webBrowser1, m_window.photos());
        QList<ButtonEx*> topicButtons;
        for (const char* name : ControlName::SegBut)
            topicButtons << &button(name);
        MainWindow* window = &m_window;
        m_helpers.topicStrip = new TopicStrip(window,
                                              {m_controls.widget(ControlName::ButtonBox3), topicButtons,
                                               button(ControlName::ScrolLeft), button(ControlName::ScrolRight)},
                                              [window](int n) { window->loadTopic(n); });
        QList<ButtonEx*> collectionButtons;
        for (int n = 1; n <= Catalogue::CollectionCount; ++n) {
            if (const BibleCollection* collection = Catalogue::instance().collection(n))
                collectionButtons << &m_controls.button(collection->button);
        }
        const BibleLibrary::Controls bibleControls{m_controls.widget(ControlName::BibleButBoxIn), collectionButtons,
                                                   button(ControlName::BibleScrollLeft),
                                                   button(ControlName::BibleScrollRight)};
        m_helpers.bible = new BibleLibrary(window, bibleControls, panel, state, *m_platform.webBrowser1,
                                           *m_platform.webBrowser2, m_window.photos());
        m_helpers.links = new LinksBox(window, {panel, state, *m_platform.player, *m_platform.player->view(),
                                                *m_platform.webBrowser1, *m_platform.webBrowser2, *m_platform.shell,
                                                m_window.photos(), m_controls.widget(ControlName::DisplayQuestion),
                                                button(ControlName::SupportedLinks), button(ControlName::iRadio),
                                                button(ControlName::SatPic), button(ControlName::Homepage)});
        m_helpers.activation = std::make_unique<ClipActivation>(ClipActivation::Controls{
            panel, *m_platform.player, *m_platform.webBrowser1, *m_platform.webBrowser2, *m_platform.shell, state});
        m_helpers.internetCache =
            std::make_unique<InternetCache>(*m_platform.urlCache, *m_window.list1(), *m_window.label1());
        InternetCache* cache = m_helpers.internetCache.get();
        m_helpers.activation->ClearCachedUrl = [cache](const QString& address) { cache->ClearCachedUrl(address); };
        ClipActivation* activation = m_helpers.activation.get();
        QObject::connect(&panel, &ClipPanel::clipClicked, window, [activation](int k) { activation->click(k); });
        QuestionBox* tanong = m_window.tanong();
        QObject::connect(tanong, &QuestionBox::Click, window, [tanong] { tanong->setVisible(false); });
    }

    void makeLiveAndSpeed()
    {
        LiveChannels* live = new LiveChannels(&m_window, *m_platform.player, *m_platform.webBrowser1);
        for (int i = 0; i < LiveChannels::ChannelCount; ++i) {
            const LiveChannels::Channel& channel = LiveChannels::channel(i);
            for (const char* name : {LiveButtons::Of[i].button, LiveButtons::Of[i].mini})
                QObject::connect(&button(name), &ButtonEx::Click, live, [live, &channel] { live->play(channel); });
        }
        m_helpers.live = live;
        new PlayingChannelMarks(&m_window, m_controls, *m_platform.player, *live);
        ConnectionSpeed::Buttons speedButtons{};
        for (int k = 0; k < ConnectionSpeed::ButtonCount; ++k)
            speedButtons[k] = &button(ControlName::Option[k]);
        ConnectionSpeed* speed = new ConnectionSpeed(&m_window, speedButtons, *m_helpers.state);
        m_helpers.connectionSpeed = speed;
        m_helpers.activation->ModemSpeed = [speed] { speed->ModemSpeed(); };
    }

    void makeQuestionSeries()
    {
        auto* series = new QuestionSeries(*m_helpers.state, *m_platform.player,
                                          QString::fromLatin1(Endpoints::SeriesBaseUrl), &m_window);
        ButtonEx* contPlay = &button(ControlName::QAContPlay);
        ButtonEx* stop = &button(ControlName::QAStop);
        QObject::connect(contPlay, &ButtonEx::Click, series, &QuestionSeries::QAContPlay);
        QObject::connect(stop, &ButtonEx::Click, series, &QuestionSeries::QAStop);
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
        stop->setEnabled(series->running());
        m_helpers.series = series;
    }

    void makeSearch()
    {
        MainWindow* window = &m_window;
        // Read off the window's thread: the built-in catalogue is complete
        // and read-only before the window is built.
        auto* builder = new SearchIndexBuilder(
            [] { return SearchIndex(SearchCatalogue::items(Catalogue::instance()), QuestionSeries::LastQuestion); },
            window);
        ClipPanel& panel = *m_window.clipPanel();
        auto* opening = new SearchOpening(
            {*window, *panel.title(), panel, m_controls.widget(ControlName::WMPnBrowserBox),
             m_controls.widget(ControlName::DisplayQuestion)},
            *builder, *m_platform.player, {m_platform.webBrowser1, m_platform.webBrowser2, window->tanong()});
        m_helpers.searchActivation = std::make_unique<SearchActivation>(
            SearchActivation::Targets{*m_helpers.topics, *m_helpers.bible, *m_helpers.links, panel,
                                      *m_helpers.activation, *m_helpers.live, *m_helpers.state});
        SearchActivation* activation = m_helpers.searchActivation.get();
        QObject::connect(opening, &SearchOpening::activated, window,
                         [activation](const SearchItem& item) { activation->activate(item); });
        m_helpers.searchIndex = builder;
        m_helpers.searchOpening = opening;
    }

    void wireWindowButtons()
    {
        MainWindow* window = &m_window;
        m_helpers.trayHook = std::make_unique<TrayHook>(*m_platform.tray, *m_platform.windows);
        TrayHook* trayHook = m_helpers.trayHook.get();
        QObject::connect(&button(ControlName::MinimizeButton), &ButtonEx::Click, window,
                         [trayHook] { trayHook->minimizeWindow(); });
        auto* video = new VideoCommands(window, m_controls, *m_platform.player);
        // The browser panes keep the player's keys for their pages, and the
        // question box for its own scrolling and typing.
        new PlayerKeys(*window, *m_platform.player, *video, *m_helpers.live,
                       {m_platform.webBrowser1, m_platform.webBrowser2, window->tanong()});
        new ViewerLayouts({window, &m_controls, &m_window.photos(), m_platform.windows,
                           [window](const QPixmap& p) { window->setBackgroundPicture(p); }});
        const auto exit = [window] { window->exitProgram(); };
        QObject::connect(&button(ControlName::ExitButton), &ButtonEx::Click, window, exit);
        QObject::connect(&button(ControlName::Sarado), &ButtonEx::Click, window, exit);
        QObject::connect(&m_controls.action(ControlName::mnuTrayQuit), &QAction::triggered, window, exit);
        ButtonEx* alwaysOnTop = &button(ControlName::AlwaysOnTop);
        WindowSystem* windows = m_platform.windows;
        // On for good once clicked, shown by the button disabling itself.
        alwaysOnTop->setKeepsState(true);
        QObject::connect(alwaysOnTop, &ButtonEx::Click, window, [window, windows, alwaysOnTop] {
            windows->MakeTopmost(window);
            alwaysOnTop->setEnabled(false);
        });
    }

    void startUp()
    {
        m_helpers.topicStrip->SegButtons();
        m_window.clipPanel()->ShowClipButtons();
        button(ControlName::Option3).setEnabled(false);
        m_helpers.state->setSpeedCode(QStringLiteral("64"));
        m_window.loadTopic(1);
        button(ControlName::videoFitToSize).setEnabled(false);
        QWidget* wmp1 = m_platform.player->view();
        wmp1->resize(wmp1->width(), VideoBox::ControlsOutOfView);

        MainWindow* window = &m_window;
        m_helpers.trayHook->AddTrayIcon({window, [window] { return window->LastState(); },
                                         [window](int state) { window->SetTrayMenuItems(state); }},
                                        window->trayMenu());
        const QString tip = QStringLiteral("Elmstead webTV viewer");
        m_helpers.trayHook->SetTrayTip(tip);
        TrayHook* trayHook = m_helpers.trayHook.get();
        new TrayPlayerItems(window, *m_platform.player,
                            {window->trayMenu(), &m_controls.action(ControlName::mnuTrayPlayPause),
                             &m_controls.action(ControlName::mnuTrayMute),
                             [trayHook](const QString& text) { trayHook->SetTrayTip(text); }},
                            tip);
    }

    MainWindow& m_window;
    const Platform& m_platform;
    const WindowControls& m_controls;
    MainWindow::Helpers& m_helpers;
};

}  // namespace

std::unique_ptr<MainWindow> ViewerAssembly::build(const Platform& platform, const WindowLayout::Sources& layout)
{
    auto window = std::make_unique<MainWindow>(platform, layout);
    Assembly(*window).build();
    return window;
}
