#include "catalogue/TopicStrip.h"

#include "catalogue/Catalogue.h"
#include "widgets/ButtonEx.h"

namespace {

QString segButName(int n)
{
    return QStringLiteral("SegBut%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

TopicStrip::TopicStrip(QWidget* window, std::function<void(int)> load)
    : QObject(window)
    , m_strip(window->findChild<QWidget*>(QStringLiteral("ButtonBox3")))
{
    for (int n = 1; n <= Catalogue::TopicCount; ++n) {
        if (auto* b = window->findChild<ButtonEx*>(segButName(n)))
            connect(b, &ButtonEx::Click, this, [load, n] { load(n); });
    }
    if (auto* b = window->findChild<ButtonEx*>(QStringLiteral("ScrolLeft")))
        connect(b, &ButtonEx::Click, this, &TopicStrip::ScrolLeft);
    if (auto* b = window->findChild<ButtonEx*>(QStringLiteral("ScrolRight")))
        connect(b, &ButtonEx::Click, this, &TopicStrip::ScrolRight);
}

void TopicStrip::SegButtons()
{
    for (int n = 1; n <= Catalogue::TopicCount; ++n) {
        const CatalogueTopic* topic = Catalogue::instance().topic(n);
        auto* b = m_strip->findChild<ButtonEx*>(segButName(n));
        if (topic && b)
            b->setToolTip(topic->tooltip);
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
