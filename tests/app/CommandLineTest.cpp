/*
 * Drives CommandLine::read with argument vectors and checks its Outcome: no exitCode when the
 * viewer should run, 0 after help or version, 2 after a wrong argument, with the text for stdout
 * in out and for stderr in err.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CommandLine::Outcome readArgs(std::vector<const char*> args)
{
    // argv[0] is the program name, so each case lists only what comes after it.
    args.insert(args.begin(), "vimora");
    return CommandLine::read(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLine, RunsTheViewerWithNoArgumentsOrQtsOwnOptions)
{
    // Qt's options that the program passes on, taking their value from the next argument; -style
    // also accepts an = form, while -platform below does not.
    const std::vector<std::vector<const char*>> cases = {
        {},
        {"-platform", "offscreen"},
        {"--platform", "xcb", "-display", ":1", "--name", "tv"},
        {"-style", "Fusion"},
        {"-style=Fusion"},
        {"--style=Fusion", "-platformtheme", "gtk3"},
        {"-session", "1234_5678"},
        {"-name", "-h"},  // a value, not the help option
        {"--"},
    };
    for (const auto& args : cases) {
        const CommandLine::Outcome outcome = readArgs(args);
        // The trace names the first argument of a case, or "(none)".
        SCOPED_TRACE(args.empty() ? "(none)" : args.front());
        EXPECT_FALSE(outcome.exitCode.has_value()) << outcome.err;
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_TRUE(outcome.err.empty());
    }
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithZero)
{
    for (const char* option : {"-h", "--help"}) {
        // The first of help, version or a wrong argument decides.
        const CommandLine::Outcome outcome = readArgs({"-platform", "xcb", option, "--bogus"});
        // ASSERT ends the test here, since the text checks below mean nothing without a help
        // outcome.
        ASSERT_EQ(outcome.exitCode, 0) << option;
        EXPECT_EQ(outcome.out, CommandLine::helpText());
        // rfind with position 0 finds the usage line only at the start, so equality with 0 means
        // out begins with it.
        EXPECT_EQ(outcome.out.rfind("Usage: vimora [OPTION]...\n", 0), 0u);
        EXPECT_TRUE(outcome.err.empty());
    }
    for (const char* option : {"-v", "--version"}) {
        const CommandLine::Outcome outcome = readArgs({option});
        ASSERT_EQ(outcome.exitCode, 0) << option;
        // VIMORA_VERSION is a string literal joined to the literals beside it.
        EXPECT_EQ(outcome.out, "Vimora " VIMORA_VERSION "\n");
        EXPECT_TRUE(outcome.err.empty());
    }
}

TEST(CommandLine, WrongArgumentsEndWithTwoAndAShortMessage)
{
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // An empty value after = is refused, '--' ends options so a later '--help' is an ordinary
    // argument, and a first wrong argument wins over a later help.
    const std::vector<Case> cases = {
        {{"--bogus"}, "vimora: unknown option '--bogus'\n"},
        {{"-x"}, "vimora: unknown option '-x'\n"},
        // Qt's options that the program does not pass on.
        {{"-reverse"}, "vimora: unknown option '-reverse'\n"},
        {{"-geometry", "10x10"}, "vimora: unknown option '-geometry'\n"},
        // The web engine's flags come from the environment only.
        {{"--no-sandbox"}, "vimora: unknown option '--no-sandbox'\n"},
        {{"--help=x"}, "vimora: unknown option '--help=x'\n"},
        {{"-platform"}, "vimora: option '-platform' needs a value\n"},
        {{"-style", "Fusion", "--display"}, "vimora: option '--display' needs a value\n"},
        {{"-platform=xcb"}, "vimora: option '-platform' takes its value as the next argument\n"},
        {{"-style="}, "vimora: option '-style' takes its value as the next argument\n"},
        {{"http://live.example/"},
         "vimora: unexpected argument 'http://live.example/' (the viewer takes no file or address)\n"},
        {{"-"}, "vimora: unexpected argument '-' (the viewer takes no file or address)\n"},
        {{"--", "--help"}, "vimora: unexpected argument '--help' (the viewer takes no file or address)\n"},
        {{"--bogus", "--help"}, "vimora: unknown option '--bogus'\n"},
    };
    for (const Case& c : cases) {
        const CommandLine::Outcome outcome = readArgs(c.args);
        SCOPED_TRACE(c.message);
        ASSERT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.out.empty());
        // Each error ends with the same hint line, so err is the message followed by that hint.
        EXPECT_EQ(outcome.err, std::string(c.message) + "Try 'vimora --help' for more information.\n");
    }
}
