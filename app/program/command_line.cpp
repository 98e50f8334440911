/*
 * Decides from the arguments whether the program answers on a stream and ends, or goes on to its
 * window. Handle walks the line once, sorting each argument into a request of the program's own,
 * an option of Qt's or an error, and remembers the request until the walk is over. An error
 * returns through Refuse at once, so nothing has been written to the output stream by then. The
 * tables of Qt's options only serve to recognise them; their values are not checked.
 */
#include "app/program/command_line.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/program/program_info.h"

namespace torvilek {

namespace {

const std::string_view kExecutable = ProgramInfo::kExecutable;

// The options QGuiApplication, QApplication and the X11 platform read for themselves.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "geometry",
                                                                  "qwindowtitle",
                                                                  "title",
                                                                  "qwindowicon",
                                                                  "icon",
                                                                  "session",
                                                                  "display",
                                                                  "name",
                                                                  "visual",
                                                                  "style",
                                                                  "stylesheet"};
// Accepted only bare: a flag with a value attached, such as «-reverse=1», is refused.
constexpr std::array<std::string_view, 7> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync",    "testability", "qdevel"};
// Accepted only with the value attached by an equals sign; bare, they are refused.
constexpr std::array<std::string_view, 2> kQtOptionsWithEquals = {"qmljsdebugger", "dialogs"};

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    // Compares whole names, case included, so a shortened «-plat» is not taken for «platform».
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One parameter of the program's own at most, beside Qt's.
void PrintUsageLine(std::ostream& out) {
    out << "Использование: " << kExecutable << " [ПАРАМЕТР]\n";
}

void PrintUsage(std::string_view name, std::ostream& out) {
    PrintUsageLine(out);
    out << "\n"
        << name << ' ' << ProgramInfo::kVersion << '\n'
        << ProgramInfo::kSummary << ".\n"
        << "Коэффициенты уравнения вводятся в окне программы.\n"
        << "\n"
        << "  -h, --help     показать эту справку и выйти\n"
        << "      --version  показать версию программы и выйти\n"
        << "\n"
        << "Принимаются и обычные параметры Qt, например -platform или -style.\n";
}

// Returns the status as an optional, so that Handle can pass it on directly as its own result.
std::optional<int> Refuse(std::string_view what, std::string_view argument, std::ostream& err) {
    err << kExecutable << ": " << what << " «" << argument << "»\n";
    PrintUsageLine(err);
    err << "Справка: " << kExecutable << " --help\n";
    return CommandLine::kUsageError;
}

enum class Answer { Help, Version };

// Matches the exact spelling only. «-help» or «--help=1» is no request; Handle then reads it as an
// option called «help», finds it in no table and refuses it.
std::optional<Answer> AnswerOf(std::string_view argument) {
    if (argument == "--help" || argument == "-h") {
        return Answer::Help;
    }
    if (argument == "--version") {
        return Answer::Version;
    }
    return std::nullopt;
}

}  // namespace

// The whole line is read before anything is answered: a help or version with something beside
// it that is not Qt's is refused, as a second of them is.
std::optional<int> CommandLine::Handle(std::span<const char* const> arguments,
                                       std::string_view name, std::ostream& out,
                                       std::ostream& err) {
    std::optional<Answer> answer;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (const std::optional<Answer> asked = AnswerOf(argument)) {
            // Refuses a second request even when it repeats the first.
            if (answer) {
                return Refuse("лишний аргумент", argument, err);
            }
            answer = asked;
            continue;
        }
        // The length is tested first, so front() is not called on an empty argument. A lone «-» is
        // refused here too, while «--» passes and is then refused as an option with an empty name.
        if (argument.size() < 2 || argument.front() != '-') {
            return Refuse("лишний аргумент", argument, err);
        }
        // Qt takes its options with one dash or two.
        std::string_view option = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = option.find('=');
        const bool valueAttached = equals != std::string_view::npos;
        // Without an equals sign the position is npos and the whole name stays; «style=fusion»
        // becomes «style».
        option = option.substr(0, equals);
        if (Among(kQtOptionsWithValue, option)) {
            // The skipped value is not examined, so in «-style --help» the second word counts as
            // the style and asks for no help. If the option comes last, the index passes the end
            // and the loop stops without reading further.
            i += valueAttached ? 0 : 1;  // the value follows, as in «-style fusion»
        } else if (!(Among(kQtFlags, option) && !valueAttached) &&
                   !(Among(kQtOptionsWithEquals, option) && valueAttached)) {
            return Refuse("неизвестный параметр", argument, err);
        }
    }
    // Only Qt's options, or none: the caller goes on to the window.
    if (!answer) {
        return std::nullopt;
    }
    switch (*answer) {
        case Answer::Help:
            PrintUsage(name, out);
            return 0;
        case Answer::Version:
            out << name << ' ' << ProgramInfo::kVersion << '\n';
            return 0;
    }
    // Both requests return above; this ends the path for a value outside the enumeration.
    throw std::logic_error("an answer without its text");
}

}  // namespace torvilek
