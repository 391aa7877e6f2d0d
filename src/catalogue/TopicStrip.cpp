/*
 * Connects each topic button to the load callback with its own 1-based number, and pages the
 * button strip sideways inside its window by moving it; m_left holds the strip's left edge and
 * changes only through moveStrip.
 */
#include "catalogue/TopicStrip.h"

#include "catalogue/Catalogue.h"
#include "widgets/ButtonEx.h"

TopicStrip::TopicStrip(QObject* parent, const Controls& controls, std::function<void(int)> load)
    : QObject(parent)
    , m_strip(&controls.strip)
    , m_topics(controls.topics)
{
    for (int n = 1; n <= m_topics.size(); ++n)
        connect(m_topics.at(n - 1), &ButtonEx::Click, this, [load, n] { load(n); });
    connect(&controls.scrollLeft, &ButtonEx::Click, this, &TopicStrip::ScrolLeft);
    connect(&controls.scrollRight, &ButtonEx::Click, this, &TopicStrip::ScrolRight);
}

void TopicStrip::SegButtons()
{
    for (int n = 1; n <= m_topics.size(); ++n) {
        if (const CatalogueTopic* topic = Catalogue::instance().topic(n))
            m_topics.at(n - 1)->setToolTip(topic->tooltip);
    }
}

void TopicStrip::moveStrip(int left)
{
    m_left = left;
    m_strip->move(m_left, m_strip->y());
}

void TopicStrip::ScrolRight()
{
    // Each step right shifts the strip a page left, from 0 down to -1120 in seven steps of 160; at
    // LastPageLeft the strip stays put.
    if (m_left > LastPageLeft)
        moveStrip(m_left - PageWidth);
}

void TopicStrip::ScrolLeft()
{
    if (m_left != 0)
        moveStrip(m_left + PageWidth);
}
