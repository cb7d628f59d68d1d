#include "calculators/fermentation.h"

#include <cmath>

#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

// Terrill's cubic was fitted on worts of up to 25 % Brix; beyond them it
// extrapolates (22 → 0 gives the gravity of a 35 % spirit).
constexpr double kHighestBrix = 25;
// No fermented wash is lighter than this: a dry wash of about 15 % by volume
// stands near 0,985.
constexpr double kLowestGravityAfter = 0.980;

// The boxes as the sentences name them, and the ranges of the readings.
constexpr BoxRange kBrixBefore{"Brix до брожения", 0, kHighestBrix, Unit::None, true};
constexpr BoxRange kBrixAfter{"Brix после брожения", 0, kHighestBrix, Unit::None};
constexpr BoxRange kWortFactor{"поправка на сусло", 0.8, 1.2, Unit::None};
constexpr BoxRange kGravityBefore{"плотность до брожения", 1, 1.2, Unit::None};
constexpr BoxRange kGravityAfter{"плотность после брожения", kLowestGravityAfter, 1.2, Unit::None};

// The strength by volume of a wash fermented from gravity `before` to `after`.
double StrengthFromGravities(double before, double after) {
    return 76.08 * (before - after) / (1.775 - before) * after / 0.794;
}

bool IsPositive(double figure) {
    return std::isfinite(figure) && figure > 0;
}

std::string Gravity(double gravity, std::string_view separator) {
    return Quantity(gravity, 4, Unit::None, separator);
}

}  // namespace

Answer<> RefractometerStrengthAnswer(const RefractometerTexts& texts, std::string_view separator) {
    const auto read =
        ReadBoxes({Box{texts.brixBefore, kBrixBefore}, Box{texts.brixAfter, kBrixAfter},
                   Box{texts.wortFactor, kWortFactor}},
                  separator);
    if (read.instead) {
        return *read.instead;
    }
    const auto [brixBefore, brixAfter, wortFactor] = read.numbers;
    if (!(brixAfter < brixBefore)) {
        return ReasonAnswer(PageRefusal::BrixAfterNotBelow, separator);
    }
    // The refractometer's readings as the sugar's Brix of the wort.
    const double before = brixBefore / wortFactor;
    const double after = brixAfter / wortFactor;
    const double gravityBefore = 1 + before / (258.6 - before / 258.2 * 227.1);
    // Terrill's cubic: the gravity after fermentation from both readings.
    const double gravityAfter = 1 - 0.0044993 * before + 0.000275806 * before * before -
                                0.00000727999 * before * before * before + 0.0117741 * after -
                                0.00127169 * after * after + 0.0000632929 * after * after * after;
    if (gravityAfter < kLowestGravityAfter) {
        return ReasonAnswer(PageRefusal::GravityAfterTooLow, separator);
    }
    const double strength = StrengthFromGravities(gravityBefore, gravityAfter);
    // The fit holds for ordinary worts; far from them it may give nothing sensible.
    if (!(IsPositive(gravityBefore) && IsPositive(gravityAfter) && IsPositive(strength))) {
        return ReasonAnswer(PageRefusal::OutsideTheFit, separator);
    }
    return Answer<>::Shown("Плотность до брожения " + Gravity(gravityBefore, separator) +
                           ", после " + Gravity(gravityAfter, separator) + "; крепость браги " +
                           StrengthByVolume(strength, separator));
}

Answer<> HydrometerStrengthAnswer(const HydrometerTexts& texts, std::string_view separator) {
    const auto read = ReadBoxes(
        {Box{texts.gravityBefore, kGravityBefore}, Box{texts.gravityAfter, kGravityAfter}},
        separator);
    if (read.instead) {
        return *read.instead;
    }
    const auto [before, after] = read.numbers;
    if (!(after < before)) {
        return ReasonAnswer(PageRefusal::GravityAfterNotBelow, separator);
    }
    // Within these ranges the strength is always positive and finite.
    return Answer<>::Shown("Крепость браги " +
                           StrengthByVolume(StrengthFromGravities(before, after), separator));
}

}  // namespace calculators
