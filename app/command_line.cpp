#include "app/command_line.h"

#include "app/page_roster.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifndef DISTCALC_VERSION
#error "DISTCALC_VERSION is set by the build"
#endif

namespace {

// Qt's common options, as QGuiApplication and QApplication read them; each may
// also be written with two dashes, and those with a value also as -option=value.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue{
    "style",   "stylesheet",      "platform",    "platformpluginpath", "platformtheme",
    "plugin",  "qwindowgeometry", "qwindowicon", "qwindowtitle",       "session",
    "display", "geometry",        "dialogs",     "fontengine",         "qmljsdebugger"};
constexpr std::array<std::string_view, 5> kQtFlags{"widgetcount", "reverse", "nograb", "dograb",
                                                   "sync"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view n : names) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

CommandLineOutcome Wrong(std::string_view argument, std::string_view why) {
    return {2,
            {},
            "distcalc: " + std::string(why) + " «" + std::string(argument) +
                "»; см. «distcalc --help»\n"};
}

// The option's name without its dashes and without an inline "=value";
// nothing for an argument that is not an option.
std::string_view OptionName(std::string_view argument) {
    if (argument.empty() || argument[0] != '-') {
        return {};
    }
    std::string_view name = argument.substr(argument.size() > 1 && argument[1] == '-' ? 2 : 1);
    return name.substr(0, name.find('='));
}

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// The characters of a UTF-8 text, as a terminal's columns count them.
std::size_t Columns(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text) {
        // Continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++columns;
        }
    }
    return columns;
}

// `words` after `start`, wrapped at `width` columns, each line ended.
std::string Wrapped(std::string start, std::span<const std::string> words, std::size_t width) {
    std::string text;
    std::string line = std::move(start);
    for (const std::string& word : words) {
        if (Columns(line) + 1 + Columns(word) > width) {
            text += line + "\n";
            line = word;
        } else {
            line += " " + word;
        }
    }
    return text + line + "\n";
}

// «страница» agreeing with the number before it: 1, 21 страница; 2, 3, 4
// страницы; 5 to 20 страниц.
std::string_view Pages(std::size_t count) {
    const std::size_t units = count % 10;
    const std::size_t tens = count % 100 / 10;
    if (tens == 1 || units == 0 || units > 4) {
        return "страниц";
    }
    return units == 1 ? "страница" : "страницы";
}

// The pages by their headers' captions, in the roster's order.
std::string PageList() {
    const std::span<const PageRow> roster = PageRoster();
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const bool last = i + 1 == roster.size();
        captions.push_back("«" + std::string(roster[i].name.caption) + "»" + (last ? "." : ","));
    }
    constexpr std::size_t kHelpWidth = 79;
    return Wrapped("Калькулятор ректификатора-дистиллятора, " + std::to_string(roster.size()) +
                       " " + std::string(Pages(roster.size())) + ":",
                   captions, kHelpWidth);
}

}  // namespace

std::string HelpText() {
    return "Использование: distcalc [ПАРАМЕТР...]\n" + PageList() +
           "\n"
           "  -h, --help     показать эту справку и выйти\n"
           "  -v, --version  показать версию и выйти\n"
           "\n"
           "Принимаются и общие параметры Qt: выбор платформы окна -platform,\n"
           "стиля -style, письмо справа налево -reverse и другие.\n"
           "Окну нужен графический сеанс (X11 или Wayland).\n";
}

std::optional<CommandLineOutcome> ReadCommandLine(int argc, const char* const* argv) {
    // --help and --version win wherever they stand.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            return CommandLineOutcome{0, HelpText(), {}};
        }
        if (argument == "-v" || argument == "--version") {
            return CommandLineOutcome{0, "distcalc " DISTCALC_VERSION "\n", {}};
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() < 2 || argument[0] != '-') {
            return Wrong(argument, "лишний аргумент");
        }
        const std::string_view name = OptionName(argument);
        const bool inlineValue = argument.find('=') != std::string_view::npos;
        if (Contains(kQtFlags, name) && !inlineValue) {
            continue;
        }
        if (!Contains(kQtOptionsWithValue, name)) {
            return Wrong(argument, "неизвестный параметр");
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                return Wrong(argument, "нет значения у параметра");
            }
            ++i;
        }
    }
    return std::nullopt;
}

std::optional<CommandLineOutcome> CheckGraphicalSession(int argc, const char* const* argv,
                                                        const EnvironmentLookup& environment) {
    // Qt reads an empty variable as an unset one.
    if (IsSet(environment("QT_QPA_PLATFORM")) || IsSet(environment("DISPLAY")) ||
        IsSet(environment("WAYLAND_DISPLAY"))) {
        return std::nullopt;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = OptionName(argument);
        if (name == "platform" || name == "display") {
            return std::nullopt;
        }
        // Skip an option's value: "-qwindowtitle -platform" chooses no platform.
        if (Contains(kQtOptionsWithValue, name) && argument.find('=') == std::string_view::npos) {
            ++i;
        }
    }
    return CommandLineOutcome{kNoGraphicalSessionStatus,
                              {},
                              "distcalc: калькулятору нужен графический сеанс (X11 или "
                              "Wayland), а переменные DISPLAY и WAYLAND_DISPLAY не заданы.\n"};
}
