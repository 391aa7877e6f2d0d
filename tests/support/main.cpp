#include "app/ApplicationSetup.h"
#include "web/BrowserEngineLoader.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

// Exit code that ctest reports as "skipped" (SKIP_RETURN_CODE in tests/CMakeLists.txt).
constexpr int SkippedExitCode = 77;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ApplicationSetup::beforeApplication();
    QApplication app(argc, argv);
    ApplicationSetup::afterApplication();
    // The web engine module of this build, not one beside the test program.
    BrowserEngineLoader::setModuleDirectory(QStringLiteral(VIMORA_MODULE_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const int skipped = ::testing::UnitTest::GetInstance()->skipped_test_count();
    if (result != 0 || skipped == 0)
        return result;
    // A test skips only where it says a tool may be missing. On a machine that
    // scripts/setup prepared every tool is there, so a skip there is a failure.
    if (qEnvironmentVariableIsSet("VIMORA_NO_SKIPS")) {
        std::fprintf(stderr, "%d test(s) skipped on a machine set up for every test\n", skipped);
        return 1;
    }
    return SkippedExitCode;
}
