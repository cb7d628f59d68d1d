#include <gtest/gtest.h>

#include "calculators/temperature_correction.h"

using namespace calculators;

namespace {

struct CorrectionCase {
    const char* strength;
    const char* temperature;
    const char* separator;
    const char* shown;  // the number in the sentence, or nullptr for the warning
};

class TemperatureCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(TemperatureCorrection, Caption) {
    const CorrectionCase& c = GetParam();
    const std::string expected = c.shown ? std::string("Крепость напитка - ") + c.shown + "°"
                                         : std::string(kImpossibleStrengthWarning);
    EXPECT_EQ(CorrectionAnswer(c.strength, c.temperature, c.separator).text, expected)
        << c.strength << " at " << c.temperature;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, TemperatureCorrection,
    ::testing::Values(
        CorrectionCase{"97", "20", ",", "97"}, CorrectionCase{"40", "20", ",", "40"},
        CorrectionCase{"40", "10", ",", "41"}, CorrectionCase{"40", "30", ",", "38"},
        CorrectionCase{"70", "20", ",", "70"}, CorrectionCase{"60", "20", ",", "60"},
        CorrectionCase{"61", "20", ",", "61"}, CorrectionCase{"85", "20", ",", "85"},
        CorrectionCase{"86", "20", ",", "86"}, CorrectionCase{"96", "10", ",", nullptr},
        CorrectionCase{"98", "20", ",", nullptr}, CorrectionCase{"99", "25", ",", "97"},
        CorrectionCase{"9", "-10", ",", "10"}, CorrectionCase{"40", "300", ",", "-4"},
        CorrectionCase{"40", "12,5", ",", "41"}, CorrectionCase{"40", "12.5", ".", "41"},
        CorrectionCase{"4", "20", ",", "4"}));

TEST(TemperatureCorrection, BandsMeetAt61And85) {
    EXPECT_EQ(&BandFor(60.999), &kBandBelow61);
    EXPECT_EQ(&BandFor(61), &kBand61To85);
    EXPECT_EQ(&BandFor(85), &kBand61To85);
    EXPECT_EQ(&BandFor(85.001), &kBandAbove85);
}

TEST(TemperatureCorrection, EmptyWhenABoxHoldsNoNumberOrOverflows) {
    for (auto [strength, temperature] :
         {std::pair{"", "20"}, {"40", ""}, {"4a", "20"}, {"40", "1,5"}, {"40", "1e999"}}) {
        EXPECT_EQ(CorrectionAnswer(strength, temperature, ".").text, "")
            << strength << " / " << temperature;
    }
}

}  // namespace
