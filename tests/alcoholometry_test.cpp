#include "alcoholometry/alcoholometry.h"

#include <gtest/gtest.h>

using namespace alcoholometry;

namespace {

// Figures of the published international alcoholometric tables.
struct TableCase {
    const char* name;
    Figure (*compute)();
    double expected;
    double tolerance;
};

class PublishedTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(PublishedTables, Agree) {
    const TableCase& c = GetParam();
    const Figure figure = c.compute();
    ASSERT_TRUE(figure.ok()) << c.name;
    EXPECT_NEAR(figure.value, c.expected, c.tolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Oiml, PublishedTables,
    ::testing::Values(
        TableCase{"water at 20 °C", [] { return Density(0, 20); }, 998.20, 0.005},
        TableCase{"ethanol at 20 °C", [] { return Density(1, 20); }, 789.24, 0.005},
        TableCase{"96 % vol at 20 °C", [] { return DensityAt20(96); }, 807.42, 0.005},
        TableCase{"40 % vol at 20 °C", [] { return DensityAt20(40); }, 948.05, 0.005},
        TableCase{"water at 4 °C", [] { return Density(0, 4); }, 999.97, 0.01},
        TableCase{"reading 40 at 10 °C", [] { return TrueStrength(40, 10); }, 43.98, 0.005},
        TableCase{"reading 40 at 30 °C", [] { return TrueStrength(40, 30); }, 35.98, 0.005},
        TableCase{"reading 40 at 20 °C", [] { return TrueStrength(40, 20); }, 40.00, 1e-9},
        TableCase{"40 % vol by mass", [] { return MassFraction(40); }, 0.3330, 0.0001},
        TableCase{"50 % vol by mass", [] { return MassFraction(50); }, 0.4243, 0.0001},
        TableCase{"96 % vol by mass", [] { return MassFraction(96); }, 0.9384, 0.0001},
        TableCase{"42,43 % by mass by volume", [] { return PercentByVolume(0.4243); }, 50.0, 0.01},
        TableCase{"mass fraction back", [] { return PercentByVolume(MassFraction(57.3).value); },
                  57.3, 1e-9}));

TEST(Dilution, KeepsTheAlcoholsMass) {
    const Dilution d = Dilute(1000, 96, 40);
    ASSERT_TRUE(d.ok());
    EXPECT_NEAR(d.waterMl, 1470.5, 0.1);
    EXPECT_NEAR(d.drinkMl, 2400.0, 0.1);  // the drink volume is the page's own
    const Bottle litre = FillBottle(1000, 96, 40);
    ASSERT_TRUE(litre.ok());
    EXPECT_NEAR(litre.spiritMl, 416.7, 0.1);
    EXPECT_NEAR(litre.waterMl, 612.7, 0.1);
}

struct RefusalCase {
    const char* name;
    Refusal (*compute)();
    Refusal expected;
};

class OutsideTheFormula : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(OutsideTheFormula, IsRefusedNotExtrapolated) {
    EXPECT_EQ(GetParam().compute(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, OutsideTheFormula,
    ::testing::Values(
        RefusalCase{"-21 °C", [] { return TrueStrength(40, -21).refusal; },
                    Refusal::TemperatureOutOfRange},
        RefusalCase{"41 °C", [] { return TrueStrength(40, 41).refusal; },
                    Refusal::TemperatureOutOfRange},
        RefusalCase{"-20 °C holds", [] { return TrueStrength(40, -20).refusal; }, Refusal::None},
        RefusalCase{"40 °C holds", [] { return TrueStrength(40, 40).refusal; }, Refusal::None},
        RefusalCase{"reading -1", [] { return TrueStrength(-1, 20).refusal; },
                    Refusal::StrengthOutOfRange},
        RefusalCase{"reading 100.5", [] { return TrueStrength(100.5, 20).refusal; },
                    Refusal::StrengthOutOfRange},
        RefusalCase{"past pure ethanol", [] { return TrueStrength(100, 10).refusal; },
                    Refusal::StrengthOutOfRange},
        RefusalCase{"mass fraction 1.1", [] { return Density(1.1, 20).refusal; },
                    Refusal::StrengthOutOfRange},
        RefusalCase{"density at 50 °C", [] { return Density(0.5, 50).refusal; },
                    Refusal::TemperatureOutOfRange},
        RefusalCase{"NaN", [] { return MassFraction(0.0 / 0.0).refusal; },
                    Refusal::StrengthOutOfRange},
        RefusalCase{"target -5", [] { return Dilute(10, 96, -5).refusal; },
                    Refusal::StrengthOutOfRange},
        RefusalCase{"spirit 120", [] { return Dilute(10, 120, 40).refusal; },
                    Refusal::StrengthOutOfRange},
        RefusalCase{"target above spirit", [] { return Dilute(10, 40, 96).refusal; },
                    Refusal::NotADilution},
        RefusalCase{"target 0", [] { return FillBottle(500, 40, 0).refusal; },
                    Refusal::NotADilution}));

}  // namespace

// The edges of the formula's range are inside it: pure spirit and water, and
// the coldest and the warmest temperature the tables hold.
struct EdgeCase {
    const char* name;
    Figure (*compute)();
    double expected;
    double tolerance;
};

class AtTheEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(AtTheEdges, GiveAFigure) {
    const Figure figure = GetParam().compute();
    ASSERT_TRUE(figure.ok()) << GetParam().name;
    EXPECT_NEAR(figure.value, GetParam().expected, GetParam().tolerance) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Range, AtTheEdges,
    ::testing::Values(
        EdgeCase{"pure spirit read at 20 °C", [] { return TrueStrength(100, 20); }, 100, 1e-6},
        EdgeCase{"water read at 20 °C", [] { return TrueStrength(0, 20); }, 0, 1e-6},
        EdgeCase{"pure spirit by mass", [] { return MassFraction(100); }, 1, 1e-9},
        EdgeCase{"water by mass", [] { return MassFraction(0); }, 0, 1e-9},
        EdgeCase{"pure spirit by volume", [] { return PercentByVolume(1); }, 100, 1e-9},
        EdgeCase{"pure spirit's density", [] { return DensityAt20(100); }, 789.24, 0.01},
        EdgeCase{"water's density", [] { return DensityAt20(0); }, 998.20, 0.01},
        EdgeCase{"reading at -20 °C", [] { return TrueStrength(40, -20); }, 55.2, 0.5},
        EdgeCase{"reading at +40 °C", [] { return TrueStrength(40, 40); }, 31.9, 0.5},
        EdgeCase{"pure spirit at -20 °C", [] { return Density(1, -20); }, 823.3, 1.0},
        EdgeCase{"water at +40 °C", [] { return Density(0, 40); }, 992.2, 0.5}));
