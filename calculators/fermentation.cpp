#include "calculators/fermentation.h"

#include <cmath>

#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

constexpr double kHighestBrix = 40;
constexpr double kLowestWortFactor = 0.8;
constexpr double kHighestWortFactor = 1.2;
constexpr double kLowestGravityBefore = 1.000;
constexpr double kHighestGravityBefore = 1.200;
constexpr double kLowestGravityAfter = 0.980;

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
    const auto boxes = ReadBoxes(separator, texts.brixBefore, texts.brixAfter, texts.wortFactor);
    if (!boxes) {
        return Answer<>::Hidden();
    }
    const auto [brixBefore, brixAfter, wortFactor] = *boxes;
    if (!(brixBefore > 0 && brixBefore <= kHighestBrix)) {
        return ReasonAnswer(PageRefusal::BrixBeforeOutOfRange, separator);
    }
    if (!(brixAfter >= 0 && brixAfter < brixBefore)) {
        return ReasonAnswer(PageRefusal::BrixAfterOutOfRange, separator);
    }
    if (!(wortFactor >= kLowestWortFactor && wortFactor <= kHighestWortFactor)) {
        return ReasonAnswer(PageRefusal::WortFactorOutOfRange, separator);
    }
    // The refractometer's readings as the sugar's Brix of the wort.
    const double before = brixBefore / wortFactor;
    const double after = brixAfter / wortFactor;
    const double gravityBefore = 1 + before / (258.6 - before / 258.2 * 227.1);
    // Terrill's cubic: the gravity after fermentation from both readings.
    const double gravityAfter = 1 - 0.0044993 * before + 0.000275806 * before * before -
                                0.00000727999 * before * before * before + 0.0117741 * after -
                                0.00127169 * after * after + 0.0000632929 * after * after * after;
    const double strength = StrengthFromGravities(gravityBefore, gravityAfter);
    // The fit holds for ordinary worts; far from them it may give nothing sensible.
    if (!(IsPositive(gravityBefore) && IsPositive(gravityAfter) && IsPositive(strength))) {
        return ReasonAnswer(PageRefusal::OutsideTheFit, separator);
    }
    return Answer<>::Shown("Плотность до брожения " + Gravity(gravityBefore, separator) +
                           ", после " + Gravity(gravityAfter, separator) + "; крепость браги " +
                           Percent(strength, separator));
}

Answer<> HydrometerStrengthAnswer(const HydrometerTexts& texts, std::string_view separator) {
    const auto boxes = ReadBoxes(separator, texts.gravityBefore, texts.gravityAfter);
    if (!boxes) {
        return Answer<>::Hidden();
    }
    const auto [before, after] = *boxes;
    if (!(before >= kLowestGravityBefore && before <= kHighestGravityBefore)) {
        return ReasonAnswer(PageRefusal::GravityBeforeOutOfRange, separator);
    }
    if (!(after >= kLowestGravityAfter && after < before)) {
        return ReasonAnswer(PageRefusal::GravityAfterOutOfRange, separator);
    }
    // Within these ranges the strength is always positive and finite.
    return Answer<>::Shown("Крепость браги " +
                           Percent(StrengthFromGravities(before, after), separator));
}

}  // namespace calculators
