#pragma once

#include "app/Platform.h"
#include "app/WindowControls.h"
#include "app/WindowLayout.h"
#include "app/WindowState.h"
#include "assets/PhotoStore.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class ClipPanel;
class MediaPlayer;
class PictureBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTimer;
class QuestionBox;

// The viewer's one window, "Vimora": borderless, a skin picture
// behind panels of picture buttons, the media player and two browser panes. It
// has no taskbar entry where the desktop shows its icon in a notification area.
//
// The window is the view: it builds its controls, stacks them, draws its
// background, keeps its clock and tells its state to the icon's menu. What
// works behind the controls is made and wired by ViewerAssembly and owned by
// the Viewer; the window knows none of it, and tells what happens to it by its
// signals.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Window size at start-up, in twips.
    static constexpr int StartWidthTwips = 11930;
    static constexpr int StartHeightTwips = 8415;

    // Builds the window's controls from the layout store (the built-in one
    // unless another is given) and finds every control the program looks up;
    // a control missing from the store stops the program with exit code 2.
    explicit MainWindow(const Platform& platform, const WindowLayout::Sources& layout = {});
    ~MainWindow() override;

    const Platform& platform() const { return m_platform; }
    const WindowControls& controls() const { return m_controls; }
    const PhotoStore& photos() const { return m_photos; }

    ClipPanel* clipPanel() const { return m_clipPanel; }
    QuestionBox* tanong() const { return m_tanong; }
    QMenu* trayMenu() const { return m_mnutray; }
    QLineEdit* speedBox() const { return m_speed; }
    QLineEdit* locBox() const { return m_loc; }
    QLineEdit* clipUrlBox() const { return m_clipUrl; }
    QLineEdit* questionNumberBox() const { return m_qaNum; }
    QListWidget* list1() const { return m_list1; }
    QLabel* label1() const { return m_label1; }

    // Ends the program as Sarado does: at once, with exit code 1.
    void exitProgram();
    // The last window state that was not minimised.
    WindowState LastState() const { return m_lastState; }

    void setBackgroundPicture(const QPixmap& picture);
    const QPixmap& backgroundPicture() const { return m_background; }
    // Centres the window, whose width in twips is given, at the top of its screen.
    void placeAtTopCentre(double widthTwips);
    // Enables the items of the icon's menu, in every window state.
    void SetTrayMenuItems(WindowState windowState);
    // The window's state now, as the tray logic knows it.
    WindowState windowStateNow() const;

signals:
    // The window is being closed: what waits on it ends.
    void closing();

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
    // The panels the code makes beside those of the layout store
    // (MainWindowPanels.cpp).
    void buildVideoBox();
    void fillVideoBox();
    void buildClipPanel();
    void buildClock();
    void buildHiddenBoxes();
    void buildTrayMenu();
    void buildQuestionNumber();
    void nameForScreenReaders();
    void stackControls();
    // Inside the video box: the picture pane above the page pane above the player.
    void stackVideoBox();
    void tick();
    void windowResized();

    Platform m_platform;
    PhotoStore m_photos;
    WindowControls m_controls;
    QPixmap m_background;
    WindowState m_lastState = WindowState::Normal;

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
    QLineEdit* m_qaNum = nullptr;
};
