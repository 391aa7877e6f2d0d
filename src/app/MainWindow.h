#pragma once

#include "app/Platform.h"
#include "app/WindowControls.h"
#include "app/WindowLayout.h"
#include "assets/PhotoStore.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class BibleLibrary;
class ButtonEx;
class ClipActivation;
class ClipPanel;
class ConnectionSpeed;
class InternetCache;
class LinksBox;
class LiveChannels;
class MediaPlayer;
class PictureBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTimer;
class QuestionBox;
class QuestionSeries;
class TopicLoader;
class TopicStrip;
class TrayHook;
class ViewerState;

// The viewer's one window, "Vimora": borderless, a skin picture
// behind panels of picture buttons, the media player and two browser panes. It
// has no taskbar entry where the desktop shows its icon in a notification area.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Window size at start-up, in twips.
    static constexpr int StartWidthTwips = 11930;
    static constexpr int StartHeightTwips = 8415;

    // The layout store is the built-in one unless another is given.
    explicit MainWindow(const Platform& platform, QWidget* parent = nullptr, const WindowLayout::Sources& layout = {});
    ~MainWindow() override;

    ClipPanel* clipPanel() const { return m_clipPanel; }
    ClipActivation* clipActivation() const { return m_activation.get(); }
    TopicStrip* topicStrip() const { return m_topicStrip; }
    ConnectionSpeed* connectionSpeed() const { return m_connectionSpeed; }
    QuestionSeries* questionSeries() const { return m_series; }
    BibleLibrary* bibleLibrary() const { return m_bible; }
    // The state the logic reads and writes, and the window's text boxes show.
    ViewerState& viewerState() const { return *m_state; }
    // What the desktop's media controls reach (MprisService): the player, the
    // live channels that Page Down and Page Up step through, the window.
    MediaPlayer& player() const { return *m_platform.player; }
    LiveChannels& liveChannels() const { return *m_live; }
    // Brings the window back and in front, as the icon's left click does, also
    // from the notification area.
    void bringBack();
    // Ends the program as Sarado does: at once, with exit code 1.
    void exitProgram();
    // The last window state that was not minimised: 0 normal, 2 maximised.
    int LastState() const { return m_lastState; }

    void setBackgroundPicture(const QPixmap& picture);
    const QPixmap& backgroundPicture() const { return m_background; }
    // Loads catalogue topic n into the clip panel, as a click on its topic button
    // does; a number outside 1 to 64 changes nothing.
    void loadTopic(int n);
    // Centres the window, whose width in twips is given, at the top of its screen.
    void placeAtTopCentre(double widthTwips);
    // Enables the three items of the icon's menu for window states 0, 1 and 2.
    void SetTrayMenuItems(int windowState);
    // The window state in the numbering the tray logic uses: 0 normal, 1 minimised, 2 maximised.
    int windowStateCode() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab stop only at controls the user can see: not at those
    // placed beyond the window's edge or scrolled out of their strip.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    ButtonEx* button(const char* name) const;
    void buildControls(const WindowLayout::Sources& layout);
    void makeHelpers();
    void stackControls();
    // Inside the video box: the picture pane above the page pane above the player.
    void stackVideoBox();
    void connectControls();
    void startUp();
    void tick();
    void windowResized();

    Platform m_platform;
    ViewerState* m_state = nullptr;
    WindowControls m_controls;
    PhotoStore m_photos;
    QPixmap m_background;
    int m_lastState = 0;

    ButtonEx* m_alwaysOnTop = nullptr;
    PictureBox* m_wmpBox = nullptr;
    QuestionBox* m_tanong = nullptr;
    QLabel* m_clipTitle = nullptr;
    QLabel* m_clock = nullptr;
    QLineEdit* m_speed = nullptr;
    QLineEdit* m_loc = nullptr;
    QLineEdit* m_clipUrl = nullptr;
    QListWidget* m_list1 = nullptr;
    QLabel* m_label1 = nullptr;
    ClipPanel* m_clipPanel = nullptr;
    QTimer* m_timer1 = nullptr;
    // The clock has ticked at least once; it rests while the window is hidden.
    bool m_clockTicked = false;
    bool m_clockResting = false;
    QMenu* m_mnutray = nullptr;
    TopicStrip* m_topicStrip = nullptr;
    LiveChannels* m_live = nullptr;
    ConnectionSpeed* m_connectionSpeed = nullptr;
    QLineEdit* m_qaNum = nullptr;
    QuestionSeries* m_series = nullptr;
    BibleLibrary* m_bible = nullptr;
    LinksBox* m_links = nullptr;
    std::unique_ptr<TopicLoader> m_topics;
    std::unique_ptr<ClipActivation> m_activation;
    std::unique_ptr<InternetCache> m_internetCache;
    std::unique_ptr<TrayHook> m_trayHook;
};
