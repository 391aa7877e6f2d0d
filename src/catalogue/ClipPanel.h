#pragma once

#include "catalogue/ClipButton.h"
#include "catalogue/ClipGrid.h"
#include "catalogue/ClipSlot.h"

#include <QWidget>
#include <array>

class QLabel;
class QuestionBox;

// The clip panel: the container of the 40 clip buttons and the 40 clip slots
// behind them. Loaders fill it; clip clicks read it.
class ClipPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int SlotCount = 40;
    static constexpr int ParkedTop = ClipButton::ParkedTop;

    ClipPanel(QLabel* title, QuestionBox* tanong, QWidget* parent);

    ClipSlot& slot(int k) { return m_slots.at(k - 1); }
    const ClipSlot& slot(int k) const { return m_slots.at(k - 1); }
    ClipButton* button(int k) const { return m_buttons.at(k - 1); }
    QLabel* title() const { return m_title; }
    QuestionBox* tanong() const { return m_tanong; }

    void setTitle(const QString& caption);

    void ClearClipButton();
    void ClearTopic();
    void ShowClipButtons();
    void PutButtonTop5000();
    // The reset that every load begins with.
    void SegmentStart();

    // Button k's picture, and slot k's title, which the button's tooltip
    // shows, for a load that fills it.
    void setButton(int k, const QPixmap& picture, const QString& title);
    // Parks all 40 buttons, then places buttons 1 to the grid's capacity on it.
    void applyGrid(GridId id);
    // A load of `used` clips: the grid's places beyond them are made
    // invisible, then the grid is applied.
    void showClips(GridId id, int used);
    void SixButtons() { applyGrid(GridId::SixButtons); }
    void EightButtons() { applyGrid(GridId::EightButtons); }
    void TenButtons() { applyGrid(GridId::TenButtons); }
    void TwelveButtons() { applyGrid(GridId::TwelveButtons); }
    void FifteenButtons() { applyGrid(GridId::FifteenButtons); }
    void TwentyButtons() { applyGrid(GridId::TwentyButtons); }
    void TwentyFiveButtons() { applyGrid(GridId::TwentyFiveButtons); }

signals:
    // A click on ClipButton<k>.
    void clipClicked(int k);

private:
    QLabel* m_title;
    QuestionBox* m_tanong;
    std::array<ClipSlot, SlotCount> m_slots;
    std::array<ClipButton*, SlotCount> m_buttons{};
};
