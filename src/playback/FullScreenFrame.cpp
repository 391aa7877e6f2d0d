#include "playback/FullScreenFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QScreen>

FullScreenFrame::FullScreenFrame(QWidget& origin, QWidget& content)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_content(&content)
    , m_origin(origin.window())
{
    setObjectName(QStringLiteral("fullScreenFrame"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setWindowTitle(m_origin->windowTitle());
    setWindowIcon(m_origin->windowIcon());
    setFocusPolicy(Qt::StrongFocus);
    addActions(m_origin->actions());

    // The screen's size up front, for window managers that ignore the request,
    // and for a display without one.
    if (QScreen* screen = m_origin->screen())
        setGeometry(screen->geometry());
    // The frame's native window exists before the content's window moves into it.
    winId();
    m_content->setParent(this);
    m_content->setGeometry(rect());
    m_content->show();
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
}

void FullScreenFrame::release(QWidget& home)
{
    for (QAction* action : m_origin->actions())
        removeAction(action);
    if (m_content) {
        m_content->setParent(&home);
        m_content->show();
        m_content = nullptr;
    }
    hide();
    // The main window takes the keyboard again, as it had it before.
    m_origin->raise();
    m_origin->activateWindow();
    deleteLater();
}

void FullScreenFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}

void FullScreenFrame::closeEvent(QCloseEvent* event)
{
    // The window manager closing the frame means "leave full screen"; the frame
    // goes when the content has been moved out.
    event->ignore();
    emit leaveRequested();
}
