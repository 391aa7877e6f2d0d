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

int TopicStrip::stripLeft() const
{
    return m_strip->x();
}

void TopicStrip::ScrolRight()
{
    if (stripLeft() > -969)
        m_strip->move(stripLeft() - PageWidth, m_strip->y());
}

void TopicStrip::ScrolLeft()
{
    if (stripLeft() != 0)
        m_strip->move(stripLeft() + PageWidth, m_strip->y());
}
