// The program's command line, read whole before any window system is touched, so that it
// answers without a display. One --help (-h) or --version, beside Qt's own options at most,
// writes to standard output and ends with status 0; anything else that is neither Qt's own
// option (-platform xcb, -style=fusion, -reverse …, with one dash or two) nor one of these, and
// a second of these, is named on standard error with the usage line and ends with status 2.
//   {}                       -> go on to the window
//   {"--version"}            -> out «Торвилек 1.1.0», status 0
//   {"-reverse", "--help"}   -> out the help, status 0
//   {"-style", "fusion"}     -> go on to the window (Qt takes the option)
//   {"--frobnicate"}         -> err «torvilek: неизвестный параметр «--frobnicate»»
//                               «Использование: torvilek [ПАРАМЕТР]» …, status 2
//   {"equation.txt"}         -> err «torvilek: лишний аргумент «equation.txt»» …, status 2
//   {"--version", "extra"}   -> err «torvilek: лишний аргумент «extra»» …, status 2
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace torvilek {

struct CommandLine {
    static constexpr int kUsageError = 2;

    // `arguments` are those after the program's own path; `name` is the program's name as
    // the window gives it. The status to end with, or nothing to open the window.
    static std::optional<int> Handle(std::span<const char* const> arguments, std::string_view name,
                                     std::ostream& out, std::ostream& err);
};

}  // namespace torvilek
