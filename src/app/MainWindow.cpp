#include "app/MainWindow.h"

#include "app/BuiltInData.h"
#include "app/Clock.h"
#include "app/TabStops.h"
#include "app/WindowSystem.h"
#include "assets/HighDensityPictures.h"
#include "playback/MediaPlayer.h"
#include "widgets/Units.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

MainWindow::MainWindow(const Platform& platform, const WindowLayout::Sources& layout)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("Vimora"));
    setWindowTitle(QString());
    // Also the notification area's icon.
    setWindowIcon(QIcon(QStringLiteral(":/icons/vimora.png")));
    setAttribute(Qt::WA_QuitOnClose);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    // The panel title and the clip panel take the tooltip background; in this
    // window's dark look that is a deep navy.
    QPalette pal = palette();
    pal.setColor(QPalette::ToolTipBase, QColor(0x10, 0x1A, 0x2B));
    setPalette(pal);
    // The player goes with the window, before the video box that holds its view.
    m_platform.player->setParent(this);
    // The design size: a client area 788 pixels wide and 994 high; start-up
    // shortens it to the window's real height.
    resize(Units::twipsToPixels(StartWidthTwips), 994);
    setBackgroundPicture(m_photos.Photo(29));

    WindowLayout::build(this, layout);
    buildVideoBox();
    buildClipPanel();
    buildClock();
    buildHiddenBoxes();
    fillVideoBox();
    buildTrayMenu();
    buildQuestionNumber();
    // Every control looked up by name is found here, once; a window that lacks
    // one was built from broken data and does not start.
    QStringList missing;
    m_controls = WindowControls::resolve(*this, &missing);
    BuiltInData::requireNone(missing);
    nameForScreenReaders();
    stackControls();
    // The window itself holds the keys when it first becomes active, so no
    // control wears the focus ring until the user tabs to one.
    setFocus(Qt::OtherFocusReason);

    resize(width(), Units::twipsToPixels(StartHeightTwips));
    placeAtTopCentre(StartWidthTwips);
    const WindowState state = windowStateNow();
    m_lastState = state == WindowState::Minimised ? WindowState::Normal : state;
}

MainWindow::~MainWindow() = default;

void MainWindow::exitProgram()
{
    m_platform.windows->exitProcess(1);
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    emit closing();
    QWidget::closeEvent(e);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    return TabStops::move(this, next);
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

WindowState MainWindow::windowStateNow() const
{
    if (windowState() & Qt::WindowMinimized)
        return WindowState::Minimised;
    if (windowState() & Qt::WindowMaximized)
        return WindowState::Maximised;
    return WindowState::Normal;
}

void MainWindow::SetTrayMenuItems(WindowState)
{
    for (QAction* action : m_mnutray->actions())
        action->setEnabled(true);
}

void MainWindow::windowResized()
{
    const WindowState state = windowStateNow();
    SetTrayMenuItems(state);
    if (state != WindowState::Minimised)
        m_lastState = state;
}

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    windowResized();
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
