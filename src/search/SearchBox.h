#pragma once

#include "search/SearchIndex.h"

#include <QFrame>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class SearchResults;

// The search box: a line to type into, the results as they are typed (the
// first SearchIndex::DefaultLimit of them, and how many there are), Up and
// Down to move among them, Enter or a click to go to one. Esc closes it and
// gives the keys back to the control that had them; the keys taken elsewhere
// close it too. A native window, so that it lies over the video.
class SearchBox : public QFrame {
    Q_OBJECT
public:
    static constexpr int MaxQueryLength = 1024;

    explicit SearchBox(QWidget* parent);
    ~SearchBox() override;

    // The index to search; until it comes, the box says it is getting ready.
    void setIndex(std::shared_ptr<const SearchIndex> index);
    bool hasIndex() const { return m_index != nullptr; }

    // Shows the box over `area` (in its parent's coordinates) with the keys,
    // the last query selected so that typing replaces it.
    void open(const QRect& area);
    // Hides the box and gives the keys back to where they were.
    void close();

    QLineEdit* queryLine() const { return m_query; }
    QListView* resultList() const { return m_list; }
    SearchResults* results() const { return m_results; }
    QLabel* summaryLabel() const { return m_summary; }
    // The row Enter would go to, or -1.
    int currentRow() const;

signals:
    // A result was chosen; the box has closed.
    void activated(const SearchItem& item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void moveBy(int rows);
    void activate(int row);
    void tellCount();

    std::shared_ptr<const SearchIndex> m_index;
    QLineEdit* m_query;
    QListView* m_list;
    QLabel* m_summary;
    SearchResults* m_results;
    QPointer<QWidget> m_returnFocus;
};
