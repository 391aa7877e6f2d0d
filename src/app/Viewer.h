#pragma once

#include <QObject>
#include <memory>

class BibleLibrary;
class ClipActivation;
class ConnectionSpeed;
class InternetCache;
class LinksBox;
class LiveChannels;
class MainWindow;
class MprisService;
class QuestionSeries;
class SearchActivation;
class SearchIndexBuilder;
class SearchOpening;
class TopicLoader;
class TopicStrip;
class TrayHook;
class ViewerState;

// The viewer as ViewerAssembly puts it together: the window, the state its text
// boxes show, and every helper behind its controls. The viewer owns them all;
// the window is a view that owns and calls none of them, and tells what
// happens to it by its signals, which the assembly wires to the helpers.
class Viewer {
public:
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    MainWindow& window() const { return *m_window; }
    // The state the logic reads and writes, and the window's text boxes show.
    ViewerState& state() const { return *m_state; }
    TopicStrip& topicStrip() const { return *m_topicStrip; }
    BibleLibrary& bible() const { return *m_bible; }
    ClipActivation& clipActivation() const { return *m_activation; }
    ConnectionSpeed& connectionSpeed() const { return *m_connectionSpeed; }
    QuestionSeries& questionSeries() const { return *m_series; }
    SearchIndexBuilder& searchIndex() const { return *m_searchIndex; }
    SearchOpening& searchOpening() const { return *m_searchOpening; }
    SearchActivation& searchActivation() const { return *m_searchActivation; }
    // The desktop's media controls on the session bus; null where the viewer
    // is not on one.
    MprisService* mediaControls() const { return m_mediaControls.get(); }

    // Loads catalogue topic n into the clip panel, as a click on its topic
    // button does; a number outside 1 to 64 changes nothing.
    void loadTopic(int n);
    // Brings the window back and in front, as the icon's left click does, also
    // from the notification area.
    void bringBack();

private:
    friend class ViewerAssembly;
    explicit Viewer(std::unique_ptr<MainWindow> window);

    // The helpers that are QObjects belong to this one. It goes after the
    // window, as the window's children once did: their signals reach them
    // while the window's controls go.
    QObject m_helpers;
    std::unique_ptr<MainWindow> m_window;
    // These go before the window.
    std::unique_ptr<TopicLoader> m_topics;
    std::unique_ptr<ClipActivation> m_activation;
    std::unique_ptr<InternetCache> m_internetCache;
    std::unique_ptr<TrayHook> m_trayHook;
    std::unique_ptr<SearchActivation> m_searchActivation;
    std::unique_ptr<MprisService> m_mediaControls;

    ViewerState* m_state = nullptr;
    TopicStrip* m_topicStrip = nullptr;
    BibleLibrary* m_bible = nullptr;
    LinksBox* m_links = nullptr;
    LiveChannels* m_live = nullptr;
    ConnectionSpeed* m_connectionSpeed = nullptr;
    QuestionSeries* m_series = nullptr;
    SearchIndexBuilder* m_searchIndex = nullptr;
    SearchOpening* m_searchOpening = nullptr;
};
