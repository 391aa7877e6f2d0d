#include "app/CommandLine.h"

#include <cstdio>
#include <string_view>

namespace CommandLine {
namespace {

// Qt's own options that the program passes to the application: each takes a
// value as the next argument (-style also after '='), and Qt reads them with one
// dash or two. -session must pass: a desktop's session manager restarts the
// program with it. Qt's other options (-geometry, -reverse, -qwindowtitle and
// the like) would fight the skinned window's fixed layout, or are for Qt's own
// developers: they are refused like any unknown option.
constexpr std::string_view QtOptionsWithValue[] = {
    "platform",       // the windowing platform: xcb, wayland, offscreen
    "platformtheme",  // the platform theme plug-in (dialogs, icons)
    "display",        // X11: the display to open
    "name",           // X11: the instance name in WM_CLASS
    "style",          // the widget style of the menus and the player's control bar
    "session",        // a desktop session to restore
};

constexpr std::string_view Usage = "Try 'vimora --help' for more information.\n";

Outcome fail(std::string message)
{
    return {2, {}, "vimora: " + message + "\n" + std::string(Usage)};
}

Outcome unexpected(std::string_view arg)
{
    return fail("unexpected argument '" + std::string(arg) + "' (the viewer takes no file or address)");
}

// The option's name without its dashes, or empty for what is not an option.
std::string_view optionName(std::string_view arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return {};
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg;
}

bool isQtOptionWithValue(std::string_view name)
{
    for (std::string_view option : QtOptionsWithValue)
        if (name == option)
            return true;
    return false;
}

}  // namespace

std::string helpText()
{
    return "Usage: vimora [OPTION]...\n"
           "Watch the Elmstead web television: live channels, recorded programmes, the\n"
           "question-and-answer series, Bible collections, radio and related sites, in one\n"
           "skinned window. The viewer takes no file or address; everything it plays is\n"
           "built in.\n"
           "\n"
           "Options:\n"
           "  -h, --help               print this help and exit\n"
           "  -v, --version            print the version and exit\n"
           "\n"
           "Options passed on to Qt (also written with two dashes):\n"
           "  -platform NAME           the windowing platform: xcb (the default where DISPLAY\n"
           "                           is set), wayland, offscreen\n"
           "  -platformtheme NAME      the platform theme (dialogs, icons)\n"
           "  -display DISPLAY         the X display to open\n"
           "  -name NAME               the instance name of the window's WM_CLASS\n"
           "  -style STYLE             the widget style of the menus and the control bar\n"
           "  -session ID              restore a desktop session (the session manager's)\n"
           "\n"
           "Proxies (http_proxy, no_proxy), the web engine's flags (QTWEBENGINE_*) and\n"
           "Qt's own variables (QT_*) come from the environment: see vimora(1).\n";
}

Outcome read(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "--") {
            // The end of the options: nothing may follow.
            if (i + 1 < argc)
                return unexpected(argv[i + 1] ? argv[i + 1] : "");
            break;
        }
        const std::string_view name = optionName(arg);
        if (name.empty())
            return unexpected(arg);
        if (arg == "-h" || arg == "--help")
            return {0, helpText(), {}};
        if (arg == "-v" || arg == "--version")
            return {0, "Vimora " VIMORA_VERSION "\n", {}};
        if (isQtOptionWithValue(name)) {
            if (i + 1 >= argc)
                return fail("option '" + std::string(arg) + "' needs a value");
            ++i;
            continue;
        }
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos && isQtOptionWithValue(name.substr(0, equals))) {
            // Qt reads only -style=STYLE in this form; the others take the next argument.
            if (name.substr(0, equals) == "style" && equals + 1 < name.size())
                continue;
            return fail("option '" + std::string(arg.substr(0, arg.find('=')))
                        + "' takes its value as the next argument");
        }
        return fail("unknown option '" + std::string(arg) + "'");
    }
    return {};
}

std::optional<int> handle(int argc, const char* const* argv)
{
    const Outcome outcome = read(argc, argv);
    if (!outcome.out.empty()) {
        std::fputs(outcome.out.c_str(), stdout);
        std::fflush(stdout);
    }
    if (!outcome.err.empty())
        std::fputs(outcome.err.c_str(), stderr);
    return outcome.exitCode;
}

}  // namespace CommandLine
