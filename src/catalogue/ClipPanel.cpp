/*
 * Builds the 40 clip buttons and the 40 slots behind them, and offers the steps loaders call in
 * order: SegmentStart to reset, setButton and the slots to fill, showClips or a grid method to
 * place. Each button's click is re-emitted as clipClicked with its number.
 */
#include "catalogue/ClipPanel.h"

#include "catalogue/ClipButton.h"
#include "catalogue/QuestionBox.h"

#include <QLabel>

ClipPanel::ClipPanel(QLabel* title, QuestionBox* tanong, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_tanong(tanong)
{
    setObjectName(QStringLiteral("ClipButton"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The panel's background takes the palette's tooltip colour.
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    setPalette(pal);
    for (int k = 1; k <= SlotCount; ++k) {
        auto* b = new ClipButton(k, this);
        m_buttons.at(k - 1) = b;
        connect(b, &ClipButton::clicked, this, [this, k] { emit clipClicked(k); });
    }
}

void ClipPanel::setTitle(const QString& caption)
{
    m_title->setText(caption);
}

void ClipPanel::ClearClipButton()
{
    // Only paths are cleared here and only excerpts in ClearTopic; titles stay until a load
    // overwrites them.
    for (ClipSlot& s : m_slots)
        s.Path.clear();
}

void ClipPanel::ClearTopic()
{
    for (ClipSlot& s : m_slots)
        s.Excerpt.clear();
}

void ClipPanel::ShowClipButtons()
{
    // Every button is made visible but then parked, so none is seen until a grid places it.
    for (ClipButton* b : m_buttons)
        b->setVisible(true);
    PutButtonTop5000();
}

void ClipPanel::PutButtonTop5000()
{
    for (ClipButton* b : m_buttons)
        b->setTop(ParkedTop);
}

void ClipPanel::SegmentStart()
{
    m_tanong->setText(QString());
    ClearClipButton();
    ClearTopic();
    ShowClipButtons();
}

void ClipPanel::setButton(int k, const QPixmap& picture, const QString& title)
{
    slot(k).Title = title;
    ClipButton* b = button(k);
    b->setPicture(picture);
    b->setToolTip(title);
}

void ClipPanel::showClips(GridId id, int used)
{
    const int capacity = clipGrid(id).capacity();
    // Example: TwelveButtons with 9 clips hides buttons 10 to 12; buttons 13 to 40 stay parked by
    // applyGrid.
    for (int k = used + 1; k <= capacity; ++k)
        button(k)->setVisible(false);
    applyGrid(id);
}

void ClipPanel::applyGrid(GridId id)
{
    const ClipGrid& grid = clipGrid(id);
    PutButtonTop5000();
    for (int k = 1; k <= grid.capacity(); ++k) {
        ClipButton* b = button(k);
        b->setHeight(grid.buttonHeight(k));
        b->setWidth(grid.width);
        b->setTop(grid.top(k));
        b->setLeft(grid.left(k));
    }
}
