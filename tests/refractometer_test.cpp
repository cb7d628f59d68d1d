#include <gtest/gtest.h>

#include "calculators/refractometer.h"

using namespace calculators;

namespace {

struct ScaleCase {
    float x;
    const char* brix;  // with "," as the separator
    const char* sugar;
    const char* alcohol;
};

std::string WithPoint(std::string s) {
    for (char& c : s) {
        if (c == ',') {
            c = '.';
        }
    }
    return s;
}

class RefractometerScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RefractometerScale, CaptionsInBothLocales) {
    const ScaleCase& c = GetParam();
    const RefractometerCaptions comma = ReadScale(c.x, ",").value();
    EXPECT_EQ(comma.brix, c.brix);
    EXPECT_EQ(comma.sugar, c.sugar);
    EXPECT_EQ(comma.alcohol, c.alcohol);
    const RefractometerCaptions point = ReadScale(c.x, ".").value();
    EXPECT_EQ(point.brix, WithPoint(c.brix));
    EXPECT_EQ(point.sugar, WithPoint(c.sugar));
    EXPECT_EQ(point.alcohol, WithPoint(c.alcohol));
}

INSTANTIATE_TEST_SUITE_P(
    Points, RefractometerScale,
    ::testing::Values(ScaleCase{1349, "0,005", "0", "0"},  // negatives shown as 0
                      ScaleCase{1350, "0,01", "0", "0"}, ScaleCase{1368, "0,1", "0", "0"},
                      ScaleCase{1528, "0,9", "0", "2,6"}, ScaleCase{1530, "0,91", "0,1", "2,7"},
                      ScaleCase{3348, "10", "87", "25,6"}, ScaleCase{5348, "20", "192,4", "68,7"},
                      ScaleCase{6048, "23,5", "231,7", "97"},  // 97.7 capped
                      ScaleCase{11348, "50", "569,9", "97"},
                      ScaleCase{12600, "56,26", "660,2", "97"}));

TEST(Refractometer, RegionIsStrictWithNoUpperBound) {
    EXPECT_FALSE(InScaleRegion(1348, 5000));
    EXPECT_FALSE(InScaleRegion(5000, 3800));
    EXPECT_TRUE(InScaleRegion(1348.5f, 3800.5f));
    EXPECT_TRUE(InScaleRegion(12600, 7176));
}

TEST(Refractometer, SliderIsCentredOnThePointer) {
    EXPECT_FLOAT_EQ(SliderLeft(5348, 120), 5288);
}

}  // namespace
