/*
 * Checks that BuiltInData::faults finds nothing wrong with the program's own data, and that each
 * kind of damage to the layout store's window.ini or containers.ini, the catalogue, the photos or
 * the pictures yields a fault message naming it. The helpers read a built-in file, change it or
 * drop one [group], write the result to a scratch file in the test temp directory and point one
 * path of a default Sources at it, so each case tests one change against otherwise built-in data.
 * The later tests follow a fault to its effect: requireNone ends the process with exit code 2,
 * WindowLayout::build leaves out a control whose parent is absent, and building the viewer over a
 * store that lacks a control the program wires also ends with code 2.
 */
#include "app/BuiltInData.h"
#include "app/WindowLayout.h"
#include "fakes/FakePlatform.h"
#include "support/TestSupport.h"
#include "widgets/ButtonEx.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads the whole file at `path` and decodes it as UTF-8, giving the text the edits below start
// from.
QString readText(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Writes `text` to a scratch file named `name` and returns its path.
QString writeScratch(const QString& name, const QString& text)
{
    const QString path = QDir(TestSupport::tempDir()).filePath(name);
    QFile file(path);
    // Truncate makes a scratch name that a later case reuses hold only the new text.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
    return path;
}

// The built-in sources with the layout store's file `which` ("window.ini" or
// "containers.ini") replaced by a copy in which `from` became `to` once.
BuiltInData::Sources withLayoutEdit(const QString& which, const QString& from, const QString& to)
{
    BuiltInData::Sources sources;
    // `path` is a reference into the default sources, so assigning it at the end moves just that
    // one file while every other source keeps its built-in path; any `which` other than
    // "window.ini" picks containers.ini.
    QString& path = which == u"window.ini" ? sources.layout.buttons : sources.layout.containers;
    QString text = readText(path);
    // The EXPECT reports a `from` that no longer appears in the file, since such a case would test
    // nothing; only the first occurrence is replaced.
    const qsizetype at = text.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    text.replace(at, from.size(), to);
    // The scratch name ends in `which`, so a fault message that quotes the path still contains
    // "window.ini".
    path = writeScratch(QStringLiteral("broken-") + which, text);
    return sources;
}

// The built-in layout store with the group [name] left out of `which`.
WindowLayout::Sources withoutGroup(const QString& which, const QString& name)
{
    // This helper works on the layout sources alone, which is what WindowLayout::check and
    // ViewerAssembly::build take.
    WindowLayout::Sources sources;
    QString& path = which == u"window.ini" ? sources.buttons : sources.containers;
    QString text = readText(path);
    // The header is matched with its newline, so removing "[QAContPlay]" cannot match
    // "[QAContPlayBox]".
    const qsizetype at = text.indexOf(QStringLiteral("[%1]\n").arg(name));
    EXPECT_GE(at, 0) << name.toStdString();
    const qsizetype next = text.indexOf(QStringLiteral("\n["), at);
    // The group runs up to the next line opening with '['; the +1 removes the newline before it
    // and keeps that header. In "[A]\nx=1\n[B]\n", dropping A gives at = 0 and next = 7, removing
    // 8 characters and leaving "[B]\n". With no later group the rest of the text goes.
    text.remove(at, (next < 0 ? text.size() : next + 1) - at);
    path = writeScratch(QStringLiteral("without-%1-").arg(name) + which, text);
    return sources;
}

// True when some message contains `part`, so a case can match a stable fragment of a longer
// message; false for an empty list.
bool anyContains(const QStringList& faults, const QString& part)
{
    for (const QString& f : faults) {
        if (f.contains(part))
            return true;
    }
    return false;
}

}  // namespace

TEST(BuiltInData, TheProgramsOwnDataIsSound)
{
    // Comparing with an empty list prints every fault found if the built-in data is damaged.
    EXPECT_EQ(BuiltInData::faults(), QStringList());
}

TEST(BuiltInData, EachFaultOfTheLayoutStoreIsNamed)
{
    // Each case changes one file once and expects at least one fault to contain `fault`; other
    // faults the change provokes are allowed.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* fault;
    };
    // Renaming OrlaTitle1 to OrlaTitle gives two sections of that name, and deleting the first
    // "Top=14" line is expected to be reported as OrlaTitle's Top not being a whole number.
    const Case cases[] = {
        {"window.ini", "[ExitButton]", "ExitButton]", "window.ini: line"},
        {"window.ini", "Caption=\"x\"", "Caption=\"x", "unterminated quoted value"},
        {"window.ini", "[OrlaTitle1]", "[OrlaTitle]", "section [OrlaTitle] given twice"},
        {"window.ini", "Parent=\"Vimora\"", "Parent=\"Nowhere\"", "[OrlaTitle] its parent \"Nowhere\""},
        {"window.ini", "Left=256", "Left=wide", "[OrlaTitle] Left must be a whole number"},
        {"window.ini", "Top=14\n", "", "[OrlaTitle] Top must be a whole number"},
        {"window.ini", ":/skins/OrlaTitle_up.png", ":/skins/Missing_up.png", "[OrlaTitle] SkinUp: no picture at"},
        {"window.ini", "ForeColor=0x00F0E6DC", "ForeColor=greenish", "[MinimizeButton] ForeColor: \"greenish\""},
        {"window.ini", "Font=\"Arial,8.25,1\"", "Font=\"Arial\"", "[MinimizeButton] Font: \"Arial\" is not a font"},
        {"window.ini", "MousePointer=99", "Pointer=99", "[MinimizeButton] Pointer is not a property"},
        {"containers.ini", ":/skins/ButtonBox1.png", ":/skins/Nothing.png", "[ButtonBox1] Picture: no picture at"},
        {"containers.ini", "Parent=\"BibleButtonBox\"", "Parent=\"BibleButBoxIn\"", "[BibleButBoxOut] its parent"},
    };
    for (const Case& c : cases) {
        // Several cases edit the same file, so each failure is labelled with the replacement text.
        SCOPED_TRACE(c.to);
        const QStringList faults = BuiltInData::faults(
            withLayoutEdit(QLatin1String(c.file), QString::fromUtf8(c.from), QString::fromUtf8(c.to)));
        // On failure every fault is printed, one per line.
        EXPECT_TRUE(anyContains(faults, QString::fromUtf8(c.fault))) << faults.join(u'\n').toStdString();
    }
}

TEST(BuiltInData, MissingFilesAndPicturesAreNamed)
{
    // This directory is never created, so every path below it is absent.
    const QString nowhere = QDir(TestSupport::tempDir()).filePath(QStringLiteral("nowhere"));
    BuiltInData::Sources sources;
    sources.layout.containers = nowhere + QStringLiteral("/containers.ini");
    sources.catalogue = nowhere + QStringLiteral("/catalogue.json");
    // `%1` is filled in with each photo number the check looks for.
    sources.photos = nowhere + QStringLiteral("/photo%1.png");
    // A file that exists but holds text rather than image data must be named too.
    sources.pictures << writeScratch(QStringLiteral("not-a-picture.png"), QStringLiteral("PNG? no"));
    const QStringList faults = BuiltInData::faults(sources);
    EXPECT_TRUE(anyContains(faults, sources.layout.containers));
    EXPECT_TRUE(anyContains(faults, sources.catalogue));
    EXPECT_TRUE(anyContains(faults, nowhere + QStringLiteral("/photo0.png")));
    EXPECT_TRUE(anyContains(faults, nowhere + QStringLiteral("/photo87.png")));
    EXPECT_FALSE(anyContains(faults, nowhere + QStringLiteral("/photo67.png"))) << "Photo(67) does not exist";
    EXPECT_TRUE(anyContains(faults, sources.pictures.last()));
    // One fault each for containers.ini, the catalogue and the bad picture, and 81 for photos from
    // photo0 to photo87 with gaps such as 67. window.ini keeps its built-in path and adds nothing,
    // and no missing file yields a second fault.
    EXPECT_EQ(faults.size(), 1 + 1 + 81 + 1);
}

TEST(BuiltInData, BrokenDataStopsStartUpWithExitCodeTwo)
{
    // The threadsafe style runs the death statement in a fresh run of the test program instead of
    // a plain fork, which matters once the process may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BuiltInData::Sources broken =
        withLayoutEdit(QStringLiteral("window.ini"), QStringLiteral("Left=256"), QStringLiteral("Left=wide"));
    // requireNone must write each fault after "vimora: " to stderr and end with code 2 when the
    // list is not empty; EXPECT_EXIT matches the regex against that stderr.
    EXPECT_EXIT(BuiltInData::requireNone(BuiltInData::faults(broken)), ::testing::ExitedWithCode(2),
                "vimora: .*window.ini: \\[OrlaTitle\\] Left must be a whole number");
}

TEST(BuiltInData, ABrokenStoreNeverBuildsAControlWithoutItsParent)
{
    const BuiltInData::Sources broken = withLayoutEdit(
        QStringLiteral("window.ini"), QStringLiteral("Parent=\"Vimora\""), QStringLiteral("Parent=\"Nowhere\""));
    // The window carries the name "Vimora", the parent the unedited store gives OrlaTitle.
    QWidget window;
    window.setObjectName(QStringLiteral("Vimora"));
    // OrlaTitle's parent now names nothing; build must leave that control out and still build its
    // siblings, such as OrlaTitle1, rather than fail as a whole.
    WindowLayout::build(&window, broken.layout);
    EXPECT_EQ(window.findChild<ButtonEx*>(QStringLiteral("OrlaTitle")), nullptr);
    EXPECT_NE(window.findChild<ButtonEx*>(QStringLiteral("OrlaTitle1")), nullptr);
}

// A layout store may be sound in itself and still lack a control that the
// program wires: the window names the control and the program ends with exit
// code 2, before any of the window's work begins.
TEST(BuiltInData, AWindowLackingAControlTheProgramUsesStopsWithExitCodeTwo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* file;
        const char* group;
        // Removing a container takes its buttons with it, so the first control reported is one of
        // those buttons, not the container.
        const char* named;  // the first control the fault names
    } cases[] = {
        {"window.ini", "QAContPlay", "QAContPlay"},
        {"window.ini", "daxmoor2", "daxmoor2"},
        {"window.ini", "SegBut64", "SegBut64"},
        {"window.ini", "BibleBox09Dutch", "BibleBox09Dutch"},
        // Its buttons go with it.
        {"containers.ini", "QAContPlayBox", "QAContPlay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const WindowLayout::Sources layout = withoutGroup(QLatin1String(c.file), QLatin1String(c.group));
        // Removing a button group leaves window.ini consistent, so check must find nothing;
        // removing a container may leave buttons whose Parent names it, so check may then report
        // faults.
        EXPECT_TRUE(WindowLayout::check(layout).isEmpty() || QLatin1String(c.file) == u"containers.ini");
        // The child process builds the viewer on fakes and must stop with code 2 naming the
        // control, so the assembly finds a lacking control that check alone does not.
        EXPECT_EXIT(
            {
                FakePlatform fakes;
                ViewerAssembly::build(fakes.platform(), layout);
            },
            ::testing::ExitedWithCode(2),
            QStringLiteral("vimora: the window has no control \"%1\"").arg(QLatin1String(c.named)).toStdString());
    }
}
