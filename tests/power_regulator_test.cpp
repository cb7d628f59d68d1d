#include <gtest/gtest.h>

#include "calculators/power_regulator.h"

using namespace calculators;

namespace {

TEST(RegulatorReading, FullTextOfTheVoltage) {
    EXPECT_EQ(RegulatorReading("2950", "2950", ",").text, "220");
    EXPECT_EQ(RegulatorReading("2950", "0", ",").text, "0");
    EXPECT_EQ(RegulatorReading("2950", "1475", ",").text.substr(0, 5), "155,5");
    EXPECT_EQ(RegulatorReading("2950", "1475", ".").text.substr(0, 5), "155.5");
    EXPECT_GT(std::stod(RegulatorReading("2950", "3000", ".").text), 220);
}

TEST(RegulatorReading, NothingWhenItCannotBeComputed) {
    for (auto [rated, wanted] : {std::pair{"", "100"},
                                 {"2950", ""},
                                 {"0", "100"},
                                 {"2950", "-100"},
                                 {"abc", "100"},
                                 {"2950", "1.5"},
                                 {"1e-320", "1e300"}}) {
        EXPECT_EQ(RegulatorReading(rated, wanted, ",").change, AnswerChange::Keep)
            << rated << " / " << wanted;
    }
}

TEST(ScrollMaxFor, RatedPowerInSixteenBits) {
    EXPECT_EQ(ScrollMaxFor("2950", ","), 2950);
    EXPECT_EQ(ScrollMaxFor("1000", ","), 1000);
    EXPECT_EQ(ScrollMaxFor("999,6", ","), 1000);
    for (const char* text : {"", "0", "abc", "-5", "0,4", "12abc", "40000", "1e999", "1.5"}) {
        EXPECT_FALSE(ScrollMaxFor(text, ",").has_value()) << text;
    }
}

}  // namespace
