#pragma once

#include <QList>
#include <QObject>
#include <functional>

class ButtonEx;
class QWidget;

// The strip of 64 numbered topic buttons: eight in view at a time inside its
// window, moved page by page by the two arrow buttons. A click on a topic button
// loads its topic.
class TopicStrip : public QObject {
    Q_OBJECT
public:
    static constexpr int PageWidth = 160;
    static constexpr int LastPageLeft = -1120;

    struct Controls {
        QWidget& strip;           // ButtonBox3, which holds the topic buttons
        QList<ButtonEx*> topics;  // SegBut01..SegBut64
        ButtonEx& scrollLeft;     // ScrolLeft
        ButtonEx& scrollRight;    // ScrolRight
    };

    // `load` loads topic n.
    TopicStrip(QObject* parent, const Controls& controls, std::function<void(int)> load);

    // Gives every topic button its topic's name as tooltip.
    void SegButtons();
    void ScrolLeft();
    void ScrolRight();
    // The strip's left edge inside its window, in pixels: 0 at start, a page
    // further left for each step right, down to LastPageLeft.
    int stripLeft() const { return m_left; }

private:
    void moveStrip(int left);

    QWidget* m_strip;
    QList<ButtonEx*> m_topics;
    int m_left = 0;
};
