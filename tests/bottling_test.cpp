#include <gtest/gtest.h>

#include "calculators/bottling.h"

using namespace calculators;

namespace {

std::string Line(std::size_t row, const char* spirit, const char* water) {
    return std::string(kBottles[row].nameText) + spirit + " мл спирта + " + water + " мл воды";
}

TEST(Bottling, FullTableFor96To40) {
    const char* expected[kBottleCount][2] = {
        {"42", "58"},   {"105", "145"},  {"138", "192"},  {"209", "291"}, {"250", "350"},
        {"271", "379"}, {"292", "408"},  {"313", "437"},  {"334", "466"}, {"417", "583"},
        {"521", "729"}, {"730", "1020"}, {"1042", "1458"}};
    const Answer<BottleLines> out = BottlingTable("96", "40", ",");
    for (std::size_t row = 0; row < kBottleCount; ++row) {
        EXPECT_EQ(out.text[row], Line(row, expected[row][0], expected[row][1])) << row;
    }
    EXPECT_TRUE(out.beep);
}

struct TableCase {
    const char* before;
    const char* after;
    const char* firstSpirit;  // the 100 ml line
    const char* firstWater;
    const char* lastSpirit;  // the 2500 ml line
    const char* lastWater;
};

class BottlingFills : public ::testing::TestWithParam<TableCase> {};

TEST_P(BottlingFills, FirstAndLastLines) {
    const TableCase& c = GetParam();
    const Answer<BottleLines> out = BottlingTable(c.before, c.after, ",");
    EXPECT_EQ(out.text.front(), Line(0, c.firstSpirit, c.firstWater));
    EXPECT_EQ(out.text.back(), Line(kBottleCount - 1, c.lastSpirit, c.lastWater));
    EXPECT_TRUE(out.beep);
}

INSTANTIATE_TEST_SUITE_P(Cases, BottlingFills,
                         ::testing::Values(TableCase{"40", "20", "50", "50", "1250", "1250"},
                                           TableCase{"96", "", "0", "100", "0",
                                                     "2500"},  // empty reads as 0
                                           TableCase{"96", "-5", "-5", "105", "-130", "2630"},
                                           TableCase{"96", "4x", "5", "95", "105", "2395"}));

TEST(Bottling, AllLinesOffAndNoBeep) {
    const std::pair<const char*, const char*> cases[] = {
        {"40", "40"}, {"40", "96"}, {"", "40"}, {"0", "-5"},  // the last divides by zero
    };
    for (const auto& [before, after] : cases) {
        const Answer<BottleLines> out = BottlingTable(before, after, ",");
        for (const auto& line : out.text) {
            EXPECT_EQ(line, "") << before << " -> " << after;
        }
        EXPECT_FALSE(out.beep) << before << " -> " << after;
    }
}

}  // namespace
