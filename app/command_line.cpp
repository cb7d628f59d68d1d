#include "app/command_line.h"

#include <array>
#include <string_view>

#ifndef DISTCALC_VERSION
#error "DISTCALC_VERSION is set by the build"
#endif

namespace {

// Qt's common options (see qt6options(7)); each may also be written with two
// dashes, and those with a value also as -option=value.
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
            "distcalc: " + std::string(why) + " '" + std::string(argument) +
                "'; see 'distcalc --help'\n"};
}

}  // namespace

std::string HelpText() {
    return "Использование: distcalc [ПАРАМЕТР...]\n"
           "Калькулятор ректификатора-дистиллятора: разведение спирта, бутылирование,\n"
           "выход спирта из браги, поправка ареометра на температуру, рефрактометр,\n"
           "подслащение сока и показания регулятора мощности РМ-2.\n"
           "\n"
           "  -h, --help     показать эту справку и выйти\n"
           "  -v, --version  показать версию и выйти\n"
           "\n"
           "Принимаются и общие параметры Qt, например -platform, -style и -reverse\n"
           "(см. qt6options(7)).\n";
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
            return Wrong(argument, "unexpected argument");
        }
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool inlineValue = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (Contains(kQtFlags, name) && !inlineValue) {
            continue;
        }
        if (!Contains(kQtOptionsWithValue, name)) {
            return Wrong(argument, "unknown option");
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                return Wrong(argument, "missing value for");
            }
            ++i;
        }
    }
    return std::nullopt;
}
