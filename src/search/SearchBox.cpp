/*
 * A floating search panel over the video: each change to the line runs search(), which asks the
 * shared index for matches and hands them to the results model that the list shows, with
 * ResultDelegate painting each result in three lines. The line keeps the keys throughout, and
 * eventFilter turns Up, Down, Page Up, Page Down, Enter and Esc into moveBy, activate and close,
 * claiming them before the window's shortcuts can. open() remembers which widget had the keys and
 * close() gives them back; activate() closes the box before it emits activated. Until setIndex
 * supplies an index, search() empties the results and only says it is getting ready.
 */
#include "search/SearchBox.h"

#include "search/SearchResults.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

// The yellow marks the matched words of the excerpt line; the grey-blue serves the context line
// and the query's placeholder.
const QColor kMarkColour(0xFF, 0xFF, 0x00);
const QColor kContextColour(0x9A, 0xB0, 0xC8);

// A result in three lines: its title in bold, where it belongs, and the
// excerpt from shortly before its first matched word, those words marked.
class ResultDelegate : public QStyledItemDelegate {
public:
    ResultDelegate(const SearchResults& results, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_results(results)
    {
    }

    // Three text lines plus 6 px, the 3 px above and below that paint() trims off; a line spacing
    // of 16 gives 54 px. The hint ignores the index, which is what setUniformItemSizes relies on.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), 3 * option.fontMetrics.lineSpacing() + 6};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const SearchResult& result = m_results.result(index.row());
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        // Font, pen and clip all change below; restore() puts them back so the clip does not cut
        // the next row.
        p->save();
        if (selected)
            p->fillRect(option.rect, pal.highlight());
        // 4 px in from the sides and 3 px from the top and bottom, matching the 6 px added in
        // sizeHint.
        const QRect r = option.rect.adjusted(4, 3, -4, -3);
        const int line = option.fontMetrics.lineSpacing();
        QFont bold = option.font;
        bold.setBold(true);
        p->setFont(bold);
        p->setPen(selected ? pal.highlightedText().color() : pal.text().color());
        const QFontMetrics boldMetrics(bold);
        p->drawText(QRect(r.left(), r.top(), r.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                    boldMetrics.elidedText(result.item.title, Qt::ElideRight, r.width()));
        p->setFont(option.font);
        p->setPen(kContextColour);
        p->drawText(QRect(r.left(), r.top() + line, r.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                    option.fontMetrics.elidedText(result.item.context, Qt::ElideRight, r.width()));
        // The marks are offsets into snippet.text, the text laid out here, and not into the item's
        // full excerpt.
        const SearchResults::Snippet snippet = SearchResults::snippet(result);
        if (!snippet.text.isEmpty()) {
            QTextLayout layout(snippet.text, option.font);
            QList<QTextLayout::FormatRange> formats;
            for (const SearchMark& m : snippet.marks) {
                QTextCharFormat f;
                f.setFontWeight(QFont::Bold);
                f.setForeground(kMarkColour);
                formats.append({int(m.start), int(m.length), f});
            }
            layout.setFormats(formats);
            QTextOption textOption;
            // No wrapping and a width of four times the rectangle keep the snippet on one line;
            // what runs past the right edge is cut by the clip below instead of wrapping or
            // eliding. qMax keeps the width positive when the rectangle has none.
            textOption.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(textOption);
            layout.beginLayout();
            QTextLine text = layout.createLine();
            if (text.isValid())
                text.setLineWidth(qMax(r.width(), 1) * 4);
            layout.endLayout();
            p->setPen(selected ? pal.highlightedText().color() : pal.text().color());
            // The clip covers only the third line, with 2 px more for descenders.
            p->setClipRect(QRect(r.left(), r.top() + 2 * line, r.width(), line + 2));
            layout.draw(p, QPointF(r.left(), r.top() + 2 * line));
        }
        p->restore();
    }

private:
    const SearchResults& m_results;
};

}  // namespace

SearchBox::SearchBox(QWidget* parent)
    : QFrame(parent)
    , m_query(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_summary(new QLabel(this))
    , m_results(new SearchResults(this))
{
    setObjectName(QStringLiteral("SearchBox"));
    setAccessibleName(tr("Search"));
    // The video under it is a native window; so is the box, to lie above it.
    setAttribute(Qt::WA_NativeWindow);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x10, 0x1A, 0x2B));
    pal.setColor(QPalette::Base, QColor(0x10, 0x1A, 0x2B));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Highlight, QColor(0x2B, 0x4A, 0x7A));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::PlaceholderText, kContextColour);
    setPalette(pal);

    m_query->setObjectName(QStringLiteral("SearchText"));
    m_query->setAccessibleName(tr("Search clips, collections, channels and questions"));
    m_query->setPlaceholderText(tr("Find clips, books, channels, q 123"));
    m_query->setClearButtonEnabled(true);
    // Twice the longest title; a longer paste is cut here rather than laid
    // out in the line at every keystroke.
    m_query->setMaxLength(MaxQueryLength);
    // The filter sees the line's key events before the line does; see eventFilter.
    m_query->installEventFilter(this);

    m_list->setObjectName(QStringLiteral("SearchResults"));
    m_list->setAccessibleName(tr("Search results"));
    m_list->setModel(m_results);
    // The delegate is parented to the list and reads m_results by reference to find each row's
    // result.
    m_list->setItemDelegate(new ResultDelegate(*m_results, m_list));
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A narrow bar in the box's own colours.
    m_list->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: #101A2B; width: 7px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: #3A5A8A; min-height: 14px; border-radius: 3px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // The keys stay in the line: Up and Down move through the results from there.
    m_list->setFocusPolicy(Qt::NoFocus);
    // A click goes through activate(), the same path as Enter.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { activate(index.row()); });

    m_summary->setObjectName(QStringLiteral("SearchCount"));
    m_summary->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_query);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);

    // Every edit reruns the whole search; the length cap above bounds that work.
    connect(m_query, &QLineEdit::textChanged, this, &SearchBox::search);
    // The keys gone elsewhere (Tab, a click on a text box), the box goes too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A null `now` (the keys left the application) keeps the box open, as does focus on any of
        // its children. hide() and not close() is used, because the keys have already gone
        // somewhere else.
        if (now && isVisible() && !isAncestorOf(now))
            hide();
    });
    // The box starts hidden; open() shows it.
    hide();
}

SearchBox::~SearchBox() = default;

void SearchBox::setIndex(std::shared_ptr<const SearchIndex> index)
{
    m_index = std::move(index);
    // Rerunning the search makes a query typed while the box was getting ready show its results as
    // soon as the index arrives.
    search();
}

void SearchBox::open(const QRect& area)
{
    // The focus holder is recorded only when the box was hidden, so opening it again while it is
    // shown keeps the first target. Focus inside the box is not recorded, so the keys are never
    // handed back into the hidden box. The QPointer goes null if that widget is deleted, and
    // close() then falls back to the parent.
    if (!isVisible()) {
        QWidget* focus = QApplication::focusWidget();
        m_returnFocus = focus && !isAncestorOf(focus) ? focus : nullptr;
    }
    setGeometry(area);
    show();
    // raise() puts it above its siblings, the video among them.
    raise();
    m_query->setFocus(Qt::ShortcutFocusReason);
    m_query->selectAll();
    // The search runs again so the results match the current index and query.
    search();
}

void SearchBox::close()
{
    // Closing a hidden box does nothing, so focus is not moved a second time.
    if (!isVisible())
        return;
    hide();
    if (m_returnFocus)
        m_returnFocus->setFocus(Qt::OtherFocusReason);
    else if (parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

int SearchBox::currentRow() const
{
    return m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
}

void SearchBox::search()
{
    const QString query = m_query->text();
    if (!m_index) {
        // With no index the results are emptied and the summary is set directly, without
        // tellCount. A blank query shows nothing, and any other query shows the waiting text.
        m_results->show(QString(), {});
        m_summary->setText(query.trimmed().isEmpty() ? QString() : tr("Getting ready…"));
        return;
    }
    m_results->show(query, m_index->match(query));
    // The first row becomes current, so Enter goes straight to the best result.
    if (m_results->rowCount() > 0)
        m_list->setCurrentIndex(m_results->index(0));
    tellCount();
}

void SearchBox::tellCount()
{
    const QString summary = m_results->summary();
    // An unchanged count returns early, so a screen reader is not told the same summary again at
    // each keystroke.
    if (m_summary->text() == summary)
        return;
    m_summary->setText(summary);
    m_summary->setAccessibleName(summary);
    m_query->setAccessibleDescription(summary);
    // What a screen reader says as the count changes.
    if (QAccessible::isActive()) {
        QAccessibleEvent named(m_summary, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent described(m_query, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

void SearchBox::moveBy(int rows)
{
    const int count = m_results->rowCount();
    if (count == 0)
        return;
    // The row is clamped to the list. With no current row (-1), Down gives 0. From row 2, Page Up
    // gives -3, clamped to 0. With 4 rows, Page Down from row 2 gives 7, clamped to 3.
    const int row = qBound(0, currentRow() + rows, count - 1);
    m_list->setCurrentIndex(m_results->index(row));
}

void SearchBox::activate(int row)
{
    // Rows out of range do nothing, including the -1 that currentRow gives when no row is current.
    if (row < 0 || row >= m_results->rowCount())
        return;
    // The item is copied out first. The box then closes and gives the keys back before the signal
    // goes out, as activated's callers are told.
    const SearchItem item = m_results->result(row).item;
    close();
    emit activated(item);
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event)
{
    // The keys it moves and goes with are the box's own, before any shortcut
    // of the window (the player's volume, say) takes them.
    if (watched == m_query && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only plain or keypad presses are claimed, so Ctrl+Up and the like still reach the
        // window's shortcuts. Accepting the override makes Qt deliver the key as an ordinary
        // KeyPress to the line.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape: key->accept(); return true;
            default: break;
            }
        }
    }
    // Modifiers are not checked here, so Shift+Down still moves. Returning true stops the line
    // from also acting on the key, and any other key passes on to the line.
    if (watched == m_query && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up: moveBy(-1); return true;
        case Qt::Key_Down: moveBy(1); return true;
        case Qt::Key_PageUp: moveBy(-5); return true;
        case Qt::Key_PageDown: moveBy(5); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: activate(currentRow()); return true;
        case Qt::Key_Escape: close(); return true;
        default: break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
