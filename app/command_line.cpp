#include "app/command_line.h"

#include <array>
#include <string_view>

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

}  // namespace

std::string HelpText() {
    return "Использование: distcalc [ПАРАМЕТР...]\n"
           "Калькулятор ректификатора-дистиллятора: разведение спирта, бутылирование,\n"
           "выход спирта из браги, поправка ареометра на температуру, рефрактометр,\n"
           "подслащение сока, показания регулятора мощности РМ-2, смешивание спирта,\n"
           "дробная перегонка, сахарная брага, брожение, нагрев и кипение.\n"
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
