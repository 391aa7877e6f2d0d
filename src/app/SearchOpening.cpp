#include "app/SearchOpening.h"

#include "playback/MediaPlayer.h"
#include "search/SearchBox.h"
#include "search/SearchIndexBuilder.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

const QList<QKeySequence>& openingKeys()
{
    static const QList<QKeySequence> keys = {QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_Slash)};
    return keys;
}

// A text box keeps the keys: "/" types, Ctrl+F is its own to ignore.
bool typesText(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

// The magnifier: a ring and its handle, in the window's light grey.
QIcon magnifier(int size)
{
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0xC8, 0xD4, 0xE4), size / 7.0 + 0.6);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const qreal r = size * 0.28;
    const QPointF centre(size * 0.42, size * 0.42);
    p.drawEllipse(centre, r, r);
    p.drawLine(centre + QPointF(r * 0.72, r * 0.72), QPointF(size * 0.88, size * 0.88));
    return QIcon(pixmap);
}

}  // namespace

SearchOpening::SearchOpening(QObject* parent, const Window& window, SearchIndexBuilder& builder, MediaPlayer& player,
                             const QList<QWidget*>& keyKeepers)
    : QObject(parent)
    , m_w(window)
    , m_builder(builder)
    , m_player(player)
{
    auto* button = new QToolButton(&window.window);
    button->setAutoRaise(true);
    m_button = button;
    auto* action = new QAction(&window.window);
    action->setObjectName(QStringLiteral("searchOpen"));
    action->setShortcuts(openingKeys());
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(false);
    connect(action, &QAction::triggered, this, [this] {
        if (!typesText(QApplication::focusWidget()))
            open();
    });
    m_w.window.addAction(action);

    m_button->setObjectName(QStringLiteral("SearchButton"));
    m_button->setToolTip(tr("Search (Ctrl+F)"));
    m_button->setAccessibleName(tr("Search"));
    m_button->setFocusPolicy(Qt::TabFocus);
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QToolButton::clicked, this, &SearchOpening::open);

    for (QWidget* keeper : keyKeepers)
        keeper->installEventFilter(this);
    m_w.window.installEventFilter(this);
    placeButton();
}

QRect SearchOpening::area() const
{
    const QRect panel = m_w.clipPanel.geometry();
    if (m_w.window.rect().contains(panel))
        return m_w.clipTitle.geometry().united(panel);
    return m_w.videoBox.geometry();
}

void SearchOpening::open()
{
    if (m_player.fullScreen())
        return;
    // A box opened before the window was first shown asks for the index now.
    m_builder.start();
    box().open(area());
}

SearchBox& SearchOpening::box()
{
    if (!m_box) {
        m_box = new SearchBox(&m_w.window);
        m_box->setIndex(m_builder.index());
        connect(&m_builder, &SearchIndexBuilder::built, m_box, &SearchBox::setIndex);
        connect(m_box, &SearchBox::activated, this, &SearchOpening::activated);
    }
    return *m_box;
}

void SearchOpening::placeButton()
{
    // Beneath the question box's "?" button, in the margin every layout leaves
    // free there; as wide as it.
    const QRect q = m_w.questionButton.geometry();
    const int side = qMax(q.width(), 13);
    if (m_button->iconSize() != QSize(side - 2, side - 2) || m_button->icon().isNull()) {
        m_button->setIconSize(QSize(side - 2, side - 2));
        m_button->setIcon(magnifier(side - 2));
    }
    m_button->setGeometry(q.left(), q.bottom() + 6, side, side);
    m_button->raise();
}

bool SearchOpening::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_w.window) {
        if (event->type() == QEvent::Show && !m_builder.started()) {
            // After the window maps: start-up shows it and flushes it to the
            // screen before the event loop's first round.
            QTimer::singleShot(0, &m_builder, &SearchIndexBuilder::start);
        }
        // A layout ends by sizing the window, with its controls in place.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            placeButton();
            if (m_box && m_box->isVisible())
                m_box->setGeometry(area());
        }
        return false;
    }
    // A key keeper keeps the opening keys for its page or its text.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        if (openingKeys().contains(pressed)) {
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
