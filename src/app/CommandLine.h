#pragma once

#include <optional>
#include <string>

// The program's command line, read before anything else starts (before the
// application, which needs a display): --help and --version print and end the
// program, a wrong argument ends it with a short message, and the few options
// of Qt's own that the program accepts pass through to the application
// unchanged. Plain argv reading, no Qt: it costs nothing at start-up.
namespace CommandLine {

// What the arguments ask for. `exitCode` is set when the program is to end
// here, with `out` to print on stdout and `err` on stderr.
struct Outcome {
    std::optional<int> exitCode;
    std::string out;
    std::string err;
};

// Reads the arguments; prints nothing.
Outcome read(int argc, const char* const* argv);

// Reads the arguments and prints what they ask for: the exit code to end the
// program with, or nothing to run the viewer.
std::optional<int> handle(int argc, const char* const* argv);

// The help text, as --help prints it.
std::string helpText();

}  // namespace CommandLine
