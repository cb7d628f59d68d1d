// The command line read before Qt starts: the Russian answers to a wrong
// argument, and when a start without a graphical session is refused.

#include "app/command_line.h"

#include "app/page_roster.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

std::vector<const char*> Argv(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"distcalc"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return argv;
}

struct WrongArgument {
    std::vector<std::string> arguments;
    std::string error;
};

class WrongArgumentTest : public testing::TestWithParam<WrongArgument> {};

TEST_P(WrongArgumentTest, IsRefusedInRussianWithStatusTwo) {
    const auto argv = Argv(GetParam().arguments);
    const auto outcome = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->exitStatus, 2);
    EXPECT_EQ(outcome->output, "");
    EXPECT_EQ(outcome->error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WrongArgumentTest,
    testing::Values(
        WrongArgument{{"--frobnicate"},
                      "distcalc: неизвестный параметр «--frobnicate»; см. «distcalc --help»\n"},
        WrongArgument{{"-reverse=1"},
                      "distcalc: неизвестный параметр «-reverse=1»; см. «distcalc --help»\n"},
        WrongArgument{{"stray-file"},
                      "distcalc: лишний аргумент «stray-file»; см. «distcalc --help»\n"},
        WrongArgument{{"-"}, "distcalc: лишний аргумент «-»; см. «distcalc --help»\n"},
        WrongArgument{{"-style"},
                      "distcalc: нет значения у параметра «-style»; см. «distcalc --help»\n"},
        WrongArgument{{"-reverse", "-platform"},
                      "distcalc: нет значения у параметра «-platform»; см. «distcalc --help»\n"}));

TEST(CommandLineTest, HelpWinsOverAWrongArgumentAndNamesNoManualPage) {
    const std::vector<std::string> arguments{"--frobnicate", "--help"};
    const auto argv = Argv(arguments);  // points into `arguments`, which must outlive it
    const auto outcome = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->exitStatus, 0);
    EXPECT_EQ(outcome->output, HelpText());
    // qt6options(7) and its like are in no Debian 12 package.
    EXPECT_FALSE(std::regex_search(HelpText(), std::regex(R"(\w\([1-9]\))"))) << HelpText();
}

// The help lists every page by its header's caption, in the headers' order,
// in lines a terminal of 80 columns shows whole.
TEST(CommandLineTest, HelpNamesEveryPageOfTheRoster) {
    const std::string help = HelpText();
    std::size_t from = 0;
    for (const PageRow& row : PageRoster()) {
        const std::string caption = "«" + std::string(row.name.caption) + "»";
        const std::size_t at = help.find(caption, from);
        ASSERT_NE(at, std::string::npos) << caption << " missing or out of order in\n" << help;
        from = at + caption.size();
    }
    EXPECT_NE(help.find(std::to_string(PageRoster().size()) + " страниц"), std::string::npos)
        << help;
    std::size_t lineStart = 0;
    while (lineStart < help.size()) {
        const std::size_t lineEnd = help.find('\n', lineStart);
        const std::string line = help.substr(lineStart, lineEnd - lineStart);
        std::size_t columns = 0;
        for (const char c : line) {
            columns += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
        }
        EXPECT_LE(columns, 79U) << line;
        lineStart = lineEnd + 1;
    }
}

struct Session {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    bool starts;
};

class GraphicalSessionTest : public testing::TestWithParam<Session> {};

TEST_P(GraphicalSessionTest, StartsOnlyWhereQtCanOpenAWindow) {
    const Session& session = GetParam();
    const auto argv = Argv(session.arguments);
    ASSERT_FALSE(ReadCommandLine(static_cast<int>(argv.size()), argv.data()).has_value());
    const auto outcome = CheckGraphicalSession(
        static_cast<int>(argv.size()), argv.data(), [&](const char* name) -> const char* {
            const auto found = session.environment.find(name);
            return found == session.environment.end() ? nullptr : found->second.c_str();
        });
    EXPECT_EQ(!outcome.has_value(), session.starts);
    if (outcome) {
        EXPECT_EQ(outcome->exitStatus, kNoGraphicalSessionStatus);
        EXPECT_NE(outcome->exitStatus, 0);
        EXPECT_EQ(outcome->output, "");
        EXPECT_EQ(outcome->error,
                  "distcalc: калькулятору нужен графический сеанс (X11 или Wayland), а "
                  "переменные DISPLAY и WAYLAND_DISPLAY не заданы.\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, GraphicalSessionTest,
    testing::Values(Session{"nothing", {}, {}, false},
                    Session{"all_empty",
                            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
                            {},
                            false},
                    Session{"other_options_only", {}, {"-reverse", "-style", "fusion"}, false},
                    Session{"platform_as_a_value", {}, {"-qwindowtitle", "-platform"}, false},
                    Session{"x11", {{"DISPLAY", ":0"}}, {}, true},
                    Session{"wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
                    Session{"platform_variable", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
                    Session{"platform_argument", {}, {"-platform", "offscreen"}, true},
                    Session{"platform_inline", {}, {"--platform=offscreen"}, true},
                    Session{"display_argument", {}, {"-display", ":1"}, true}),
    [](const testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

}  // namespace
