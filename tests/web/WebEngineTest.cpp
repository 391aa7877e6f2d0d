#include "support/SampleServer.h"
#include "support/TestSupport.h"
#include "web/BrowserEngineLoader.h"
#include "web/BrowserPane.h"
#include "web/BrowserUrlCache.h"
#include "web/PageLoadIndicator.h"

#include <QAccessible>
#include <QLabel>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <string>

namespace {

// Runs first in this program: nothing before it may have started the engine.
TEST(BrowserPaneTest, NoEngineBeforeNavigate)
{
    QWidget box;
    auto* pane = new BrowserPane(&box);
    pane->setGeometry(-12, -10, 520, 446);
    box.resize(496, 412);
    box.show();
    BrowserUrlCache cache;

    EXPECT_TRUE(cache.entries().isEmpty());
    cache.deleteEntry(QStringLiteral("http://a.example/"));
    EXPECT_EQ(pane->view(), nullptr);
    EXPECT_EQ(BrowserEngineLoader::loaded(), nullptr) << "the cache never loads the engine";
    EXPECT_TRUE(pane->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(pane->geometry(), QRect(-12, -10, 520, 446));
}

// The pane's loading line for the engine's reports, in the order they may come.
TEST(PageLoadIndicatorTest, FollowsTheLoadAndIgnoresReportsOfALoadThatEnded)
{
    QWidget pane;
    pane.resize(520, 446);
    PageLoadIndicator line(&pane);
    pane.show();
    const auto seen = [&] { return line.isVisible() ? line.text() : QString(); };
    struct Step {
        PageLoad report;
        const char* shown;  // "" where the line is hidden
    };
    const Step steps[] = {
        {{PageLoad::Started}, "Loading page…"},
        {{PageLoad::Progress, 40}, "Loading page 40 %"},
        {{PageLoad::Progress, 100}, "Loading page…"},
        {{PageLoad::Loaded}, ""},
        {{PageLoad::Progress, 70}, ""},  // late, of the load that ended
        {{PageLoad::Started}, "Loading page…"},
        {{PageLoad::Failed}, "The page could not be loaded: www.videoshare.example"},
        {{PageLoad::Progress, 100}, "The page could not be loaded: www.videoshare.example"},
    };
    line.navigating(QStringLiteral("www.videoshare.example"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        line.report(step.report);
        EXPECT_EQ(seen(), QString::fromUtf8(step.shown));
    }
    // Along the bottom of what is seen of the pane, within it.
    const QRect visible(12, 10, 496, 412);
    line.place(visible);
    EXPECT_TRUE(visible.contains(line.geometry()));
    EXPECT_EQ(line.geometry().bottom(), visible.bottom() - 8);
}

// A stalled request is answered this long after it.
constexpr int kStallSeconds = 3;

// The real panes and cache against the sample content server, which the engine
// reaches as its HTTP proxy. One server for the whole program: the engine takes
// its proxy once, when it first starts.
class WebEngineCacheTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_server = new SampleServer;
        if (!s_server->start({QStringLiteral("--cache-seconds"), QStringLiteral("3600"),
                              QStringLiteral("--slow-seconds"), QString::number(kStallSeconds)}))
            return;
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), s_server->port()));
    }

    static void TearDownTestSuite()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override { ASSERT_NE(m_server.port(), 0) << m_server.error().toStdString(); }

    int served(const QString& url, int status = 200) const { return m_server.served(url, status); }

    static QWebEngineView* view(BrowserPane& pane) { return qobject_cast<QWebEngineView*>(pane.view()); }

    static bool load(BrowserPane& pane, const QString& url)
    {
        pane.Navigate(url);
        QWebEngineView* v = view(pane);
        if (!v)
            return false;
        bool done = false;
        bool ok = false;
        const auto connection = QObject::connect(v, &QWebEngineView::loadFinished, [&](bool success) {
            done = true;
            ok = success;
        });
        TestSupport::waitFor([&] { return done; }, 30000);
        QObject::disconnect(connection);
        return ok && v->url() == QUrl(url);
    }

    // The colour of the top-left pixel of the picture the pane shows, as "r,g,b".
    static std::string pictureColour(BrowserPane& pane)
    {
        std::string result;
        bool done = false;
        view(pane)->page()->runJavaScript(
            QStringLiteral(
                "(function() { var i = document.querySelector('img');"
                " if (!i || !i.complete) return '';"
                " var c = document.createElement('canvas'); c.width = i.naturalWidth; c.height = i.naturalHeight;"
                " var g = c.getContext('2d'); g.drawImage(i, 0, 0);"
                " var d = g.getImageData(0, 0, 1, 1).data; return d[0] + ',' + d[1] + ',' + d[2]; })()"),
            [&](const QVariant& value) {
                result = value.toString().toStdString();
                done = true;
            });
        TestSupport::waitFor([&] { return done; }, 10000);
        return result;
    }

    static QList<QByteArray> names(const UrlCache& cache)
    {
        QList<QByteArray> result;
        for (const UrlCacheEntry& entry : cache.entries()) {
            EXPECT_EQ(entry.cacheEntryType, UrlCacheEntry::NormalCacheEntry);
            result << entry.sourceUrlName;
        }
        return result;
    }

    static inline SampleServer* s_server = nullptr;
    SampleServer& m_server = *s_server;
};

TEST_F(WebEngineCacheTest, DeletedPictureIsFetchedFromTheServerAgain)
{
    const QString picture = QStringLiteral("http://weather.university.example/QL/00Latest.jpg");
    const QString page = QStringLiteral("http://www.pages.example/index.htm");
    QWidget box;
    box.resize(496, 412);
    auto* paneA = new BrowserPane(&box);
    auto* paneB = new BrowserPane(&box);
    paneA->setGeometry(0, 0, 496, 412);
    paneB->setGeometry(-12, -10, 520, 446);
    box.show();
    BrowserUrlCache cache;

    ASSERT_TRUE(load(*paneA, picture));
    EXPECT_EQ(view(*paneA)->geometry(), paneA->rect());
    EXPECT_EQ(view(*paneB), nullptr);
    const std::string first = pictureColour(*paneA);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(served(picture), 1);

    // The other pane, coming from a page, gets the stored copy: no second request.
    ASSERT_TRUE(load(*paneB, page));
    ASSERT_TRUE(load(*paneB, picture));
    EXPECT_EQ(pictureColour(*paneB), first);
    EXPECT_EQ(served(picture), 1);
    QList<QByteArray> listed = names(cache);
    EXPECT_EQ(listed.count(picture.toUtf8()), 1);
    EXPECT_LT(listed.indexOf(picture.toUtf8()), listed.indexOf(page.toUtf8()));

    cache.deleteEntry(picture);
    EXPECT_FALSE(names(cache).contains(picture.toUtf8()));
    EXPECT_TRUE(names(cache).contains(page.toUtf8()));

    // The same steps now reach the server and show its new picture.
    ASSERT_TRUE(load(*paneA, page));
    ASSERT_TRUE(load(*paneA, picture));
    EXPECT_EQ(served(picture), 2);
    const std::string second = pictureColour(*paneA);
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first);
    listed = names(cache);
    EXPECT_EQ(listed.count(picture.toUtf8()), 1);
    EXPECT_GT(listed.indexOf(picture.toUtf8()), listed.indexOf(page.toUtf8()));

    // Once fetched fresh, the picture is stored again.
    ASSERT_TRUE(load(*paneB, page));
    ASSERT_TRUE(load(*paneB, picture));
    EXPECT_EQ(served(picture), 2);
    EXPECT_EQ(pictureColour(*paneB), second);
}

// The pane says that a page loads, from the click until the page is there,
// also while a server holds the request; and that a page could not be loaded.
// A screen reader names the pane by its page: the host while it loads, then
// the page's title.
TEST_F(WebEngineCacheTest, APaneIsNamedByItsPagesTitle)
{
    BrowserPane pane;
    pane.resize(320, 240);
    pane.show();
    const auto name = [&] { return QAccessible::queryAccessibleInterface(&pane)->text(QAccessible::Name); };
    EXPECT_EQ(name(), "Web page");
    ASSERT_TRUE(load(pane, QStringLiteral("http://www.pages.example/first.htm")));
    EXPECT_TRUE(TestSupport::waitFor([&] { return name() == "www.pages.example/first.htm"; }, 10000))
        << name().toStdString();
    pane.Navigate(QStringLiteral("http://www.other.example/second.htm"));
    EXPECT_EQ(name(), "www.other.example") << "while it loads";
}

TEST_F(WebEngineCacheTest, APaneSaysWhileAPageLoadsAndWhenItFails)
{
    QWidget box;
    box.resize(496, 412);
    auto* pane = new BrowserPane(&box);
    pane->setGeometry(-12, -10, 520, 446);
    box.show();
    auto* status = qobject_cast<QLabel*>(pane->pageStatus());
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isVisible());
    const auto text = [&] { return status->isVisible() ? status->text() : QString(); };

    const QString stalled = QStringLiteral("http://www.videoshare.example/_slow/cp/stalled");
    pane->Navigate(stalled);
    EXPECT_TRUE(text().startsWith("Loading page")) << text().toStdString();
    // Within what is seen of the pane, whose frame reaches outside the box.
    EXPECT_TRUE(QRect(12, 10, 496, 412).contains(status->geometry())) << status->geometry().x();
    QTest::qWait(1000);
    ASSERT_EQ(served(stalled), 0) << "the server holds the request";
    EXPECT_TRUE(text().startsWith("Loading page")) << text().toStdString();
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return served(stalled) == 1 && text().isEmpty(); }, (kStallSeconds + 10) * 1000))
        << text().toStdString();

    struct Failing {
        const char* address;
        int status;
    };
    for (const Failing& f : {Failing{"http://www.videoshare.example/_404/cp/missing", 404},
                             Failing{"http://www.videoshare.example/_loop/cp/round", 302}}) {
        SCOPED_TRACE(f.address);
        pane->Navigate(QLatin1String(f.address));
        EXPECT_TRUE(TestSupport::waitFor(
            [&] { return text() == "The page could not be loaded: www.videoshare.example"; }, 20000))
            << text().toStdString();
        EXPECT_GE(served(QLatin1String(f.address), f.status), 1);
        // The next page that loads takes the line away.
        pane->Navigate(QStringLiteral("http://www.pages.example/index.htm"));
        EXPECT_TRUE(TestSupport::waitFor([&] { return text().isEmpty(); }, 20000)) << text().toStdString();
    }

    // The engine's start-up report stays off stderr unless asked for.
    EXPECT_FALSE(QLoggingCategory("qt.webenginecontext").isInfoEnabled());
}

}  // namespace
