#include "alcoholometry/equilibrium.h"

#include "alcoholometry/published_equilibrium.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace alcoholometry;

namespace {

double Strength(double moleFraction) {
    return PercentByVolumeOfMoles(moleFraction).value;
}

// How close the model comes to a published set, in % vol at 20 °C and in °C.
struct Closeness {
    double potAtTemperature;  // the liquid that boils at a row's temperature
    double vapourOverLiquid;  // the vapour over a row's liquid
    double bubbleCelsius;     // where a row's liquid boils
};

// The strength of the liquid boiling at a temperature within half the last
// digit of `celsius` as published (a reading of 89,0 °C is anything from
// 88,95 to 89,05), nearest to `strength`: the curve falls as the temperature
// rises, so it is either end of that span, or the strength itself.
double NearestPotStrength(double celsius, double mmHg, double strength) {
    const bool tenths = std::abs(celsius * 10 - std::round(celsius * 10)) < 1e-9;
    const double halfDigit = tenths ? 0.05 : 0.005;
    const Equilibrium colder = BoilingAt(celsius - halfDigit, mmHg);
    const Equilibrium hotter = BoilingAt(celsius + halfDigit, mmHg);
    EXPECT_TRUE(colder.ok() && hotter.ok()) << celsius;
    return std::clamp(strength, Strength(hotter.liquidMoleFraction),
                      Strength(colder.liquidMoleFraction));
}

template <std::size_t N>
void ExpectWithin(const std::array<PublishedRow, N>& rows, double mmHg, Closeness tolerance) {
    for (const PublishedRow& row : rows) {
        const Equilibrium bubble = BubblePoint(row.liquid, mmHg);
        ASSERT_TRUE(bubble.ok()) << row.liquid;
        EXPECT_NEAR(bubble.celsius, row.celsius, tolerance.bubbleCelsius) << row.liquid;
        EXPECT_NEAR(Strength(bubble.vapourMoleFraction), Strength(row.vapour),
                    tolerance.vapourOverLiquid)
            << "vapour over " << row.liquid;
        if (tolerance.potAtTemperature > 0) {
            EXPECT_NEAR(NearestPotStrength(row.celsius, mmHg, Strength(row.liquid)),
                        Strength(row.liquid), tolerance.potAtTemperature)
                << "liquid at " << row.celsius << " °C";
        }
    }
}

// The rows the parameters were fitted to: the strength a pot thermometer
// tells within 1,0 % vol at each row's temperature as published (to a tenth
// of a degree, or a hundredth; in the flat middle of the curve a tenth is
// 1 % vol), the vapour over each row's liquid within 1,0 % vol, the bubble
// point within 0,4 °C.
TEST(Equilibrium, FollowsCareyAndLewis) {
    ExpectWithin(kCareyAndLewis, kCareyAndLewisMmHg, {1.0, 1.0, 0.4});
}

// An independent set at 740 mm Hg, whose temperatures run 0,3 to 0,7 °C below
// those of Carey and Lewis at the same liquid: the bubble points within
// 0,7 °C and the vapour within 3 % vol. (In the flat middle of the curve half
// a degree is 5 % vol of the pot's strength, so the two sets disagree on it by
// that much; docs/accuracy.md shows both.)
TEST(Equilibrium, FollowsKirschbaumAndGerstner) {
    ExpectWithin(kKirschbaumAndGerstner, kKirschbaumAndGerstnerMmHg, {0, 3.0, 0.7});
}

// Pure water boils where the steam tables say (IAPWS-IF97), within 0,1 °C.
TEST(Equilibrium, WaterBoilsAsInTheSteamTables) {
    const struct {
        double mmHg;
        double celsius;
    } kRows[] = {{600, 93.5}, {700, 97.7}, {760, 100.0}, {800, 101.4}};
    for (const auto& row : kRows) {
        const BoilingRange range = BoilingRangeAt(row.mmHg);
        ASSERT_TRUE(range.ok()) << row.mmHg;
        EXPECT_NEAR(range.waterCelsius, row.celsius, 0.1) << row.mmHg << " mm Hg";
    }
}

// The azeotrope boils at 78,15 to 78,2 °C at 760 mm Hg, at about 89 % of its
// molecules ethanol (95,6 % by mass); lower under a lower pressure.
TEST(Equilibrium, TheAzeotrope) {
    const BoilingRange range = BoilingRangeAt(760);
    ASSERT_TRUE(range.ok());
    EXPECT_GE(range.azeotropeCelsius, 78.15);
    EXPECT_LE(range.azeotropeCelsius, 78.2);
    EXPECT_NEAR(range.azeotropeMoleFraction, 0.894, 0.02);
    EXPECT_LT(BoilingRangeAt(600).azeotropeCelsius, range.azeotropeCelsius - 5);
    // At the azeotrope the vapour is the liquid.
    const Equilibrium top = BubblePoint(range.azeotropeMoleFraction, 760);
    EXPECT_NEAR(top.vapourMoleFraction, top.liquidMoleFraction, 1e-3);
    EXPECT_NEAR(top.celsius, range.azeotropeCelsius, 1e-6);
}

// A 10 % wash starts to boil at 92,5 to 93,5 °C at 760 mm Hg.
TEST(Equilibrium, ATenPercentWashBoilsNear93) {
    const Equilibrium wash = BubblePoint(MoleFractionOfPercent(10).value, 760);
    ASSERT_TRUE(wash.ok());
    EXPECT_GE(wash.celsius, 92.5);
    EXPECT_LE(wash.celsius, 93.5);
    EXPECT_GT(Strength(wash.vapourMoleFraction), 45);
}

// The bubble point and its inverse agree, at every pressure.
TEST(Equilibrium, TheInverseFindsTheBubblePoint) {
    for (const double mmHg : {600.0, 700.0, 760.0, 800.0}) {
        for (const double percent : {0.5, 5.0, 10.0, 40.0, 80.0, 95.0}) {
            const Equilibrium bubble = BubblePoint(MoleFractionOfPercent(percent).value, mmHg);
            ASSERT_TRUE(bubble.ok());
            const Equilibrium back = BoilingAt(bubble.celsius, mmHg);
            ASSERT_TRUE(back.ok()) << percent << " % at " << mmHg;
            EXPECT_NEAR(Strength(back.liquidMoleFraction), percent, 1e-6);
            EXPECT_NEAR(back.vapourMoleFraction, bubble.vapourMoleFraction, 1e-9);
        }
    }
}

// From water to the azeotrope in steps of 0,1 °C: the colder, the stronger
// both the liquid and the vapour, the vapour never weaker than the liquid, and
// no kinks: the change from one step to the next differs from the change
// before it by a few per cent at most (a straight line between table rows
// jumps by half at every row), except in the last degree above the
// azeotrope, where the liquid's curve turns to meet it upright.
TEST(Equilibrium, TheCurveIsSmooth) {
    for (const double mmHg : {600.0, 760.0, 800.0}) {
        const BoilingRange range = BoilingRangeAt(mmHg);
        std::vector<double> liquid;
        std::vector<double> vapour;
        std::size_t smoothSteps = 0;
        for (double celsius = range.waterCelsius; celsius > range.azeotropeCelsius + 0.1;
             celsius -= 0.1) {
            const Equilibrium boiling = BoilingAt(celsius, mmHg);
            ASSERT_TRUE(boiling.ok()) << celsius;
            liquid.push_back(Strength(boiling.liquidMoleFraction));
            vapour.push_back(Strength(boiling.vapourMoleFraction));
            EXPECT_GE(vapour.back(), liquid.back()) << celsius;
            if (celsius > range.azeotropeCelsius + 1) {
                smoothSteps = liquid.size();
            }
        }
        for (const auto* curve : {&liquid, &vapour}) {
            for (std::size_t i = 2; i < curve->size(); ++i) {
                const double step = (*curve)[i] - (*curve)[i - 1];
                const double before = (*curve)[i - 1] - (*curve)[i - 2];
                ASSERT_GT(step, 0) << mmHg << " mm Hg, step " << i;
                if (i < smoothSteps) {
                    EXPECT_LT(std::abs(step - before), 0.05 * step) << mmHg << " mm Hg, step " << i;
                }
            }
        }
    }
}

// Nothing boils below the azeotrope or above water at the pressure given, and
// the model holds from 600 to 800 mm Hg only.
TEST(Equilibrium, RefusesWhatCannotBoil) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double celsius;
        double mmHg;
        Refusal why;
    } kCases[] = {
        {94, 600, Refusal::TemperatureOutOfRange},  // water boils at 93,5 there
        {100.1, 760, Refusal::TemperatureOutOfRange},
        {78, 760, Refusal::TemperatureOutOfRange},
        {72, 600, Refusal::TemperatureOutOfRange},
        {kNaN, 760, Refusal::TemperatureOutOfRange},
        {-kInfinity, 760, Refusal::TemperatureOutOfRange},
        {kInfinity, 760, Refusal::TemperatureOutOfRange},
        {90, 599.9, Refusal::PressureOutOfRange},
        {90, 800.1, Refusal::PressureOutOfRange},
        {90, kNaN, Refusal::PressureOutOfRange},
        {90, kInfinity, Refusal::PressureOutOfRange},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(BoilingAt(c.celsius, c.mmHg).refusal, c.why) << c.celsius << " at " << c.mmHg;
    }
    EXPECT_TRUE(BoilingAt(90, 600).ok());
    EXPECT_EQ(BubblePoint(0.5, 900).refusal, Refusal::PressureOutOfRange);
    EXPECT_EQ(BubblePoint(kNaN, 760).refusal, Refusal::StrengthOutOfRange);
    EXPECT_EQ(BubblePoint(1.01, 760).refusal, Refusal::StrengthOutOfRange);
    EXPECT_EQ(BoilingRangeAt(kNaN).refusal, Refusal::PressureOutOfRange);
}

// Grams of ethanol among the grams of a mixture with a share of its molecules
// ethanol's: 46,069 and 18,015 g/mol; and strengths by volume through them.
TEST(Equilibrium, MolesMassAndVolume) {
    const struct {
        double moleFraction;
        double massFraction;
    } kRows[] = {{0, 0}, {1, 1}, {0.5, 0.7189}, {0.8943, 0.9558}};
    for (const auto& row : kRows) {
        const Figure mass = MassFractionOfMoles(row.moleFraction);
        ASSERT_TRUE(mass.ok());
        EXPECT_NEAR(mass.value, row.massFraction, 1e-4) << row.moleFraction;
    }
    for (const double percent : {0.0, 10.0, 40.0, 96.0, 100.0}) {
        EXPECT_NEAR(Strength(MoleFractionOfPercent(percent).value), percent, 1e-9);
    }
    EXPECT_EQ(MassFractionOfMoles(-0.01).refusal, Refusal::StrengthOutOfRange);
    EXPECT_EQ(MoleFractionOfPercent(100.1).refusal, Refusal::StrengthOutOfRange);
}

}  // namespace
