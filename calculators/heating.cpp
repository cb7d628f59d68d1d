#include "calculators/heating.h"

#include <cmath>
#include <utility>

#include "alcoholometry/alcoholometry.h"
#include "alcoholometry/equilibrium.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

// The wash is taken as water: kg per l, and kJ per kg and °C.
constexpr double kWashKgPerLitre = 0.99;
constexpr double kWashHeatCapacity = 4.19;
constexpr double kLowestCelsius = 0;
constexpr double kHighestCelsius = 100;
constexpr double kSecondsPerMinute = 60;
constexpr double kWattsPerKw = 1000;

// How long `kilojoules` take from a heater of the box's watts, of which
// `usefulShare` goes into the wash.
Answer<> TimeAnswer(const std::string& heaterWatts, double kilojoules, double usefulShare,
                    std::string_view separator) {
    const auto watts = ReadBox(heaterWatts, separator);
    if (!watts) {
        return Answer<>::Hidden();
    }
    if (!(*watts > 0)) {
        return ReasonAnswer(PageRefusal::PowerNotPositive, separator);
    }
    const double minutes = kilojoules / (*watts / kWattsPerKw * usefulShare) / kSecondsPerMinute;
    if (!std::isfinite(*watts) || !std::isfinite(minutes)) {
        return ReasonAnswer(PageRefusal::NumberTooLarge, separator);
    }
    return Answer<>::Shown("Нагрев займёт " + Duration(minutes, separator));
}

// The heater's power that brings `kilojoules` into the wash in the box's
// minutes, when `usefulShare` of it goes there.
Answer<> PowerAnswer(const std::string& minutesText, double kilojoules, double usefulShare,
                     std::string_view separator) {
    const auto minutes = ReadBox(minutesText, separator);
    if (!minutes) {
        return Answer<>::Hidden();
    }
    if (!(*minutes > 0)) {
        return ReasonAnswer(PageRefusal::MinutesNotPositive, separator);
    }
    const double kw = kilojoules / (usefulShare * *minutes * kSecondsPerMinute);
    const double watts = kw * kWattsPerKw;
    if (!std::isfinite(*minutes) || !std::isfinite(watts)) {
        return ReasonAnswer(PageRefusal::NumberTooLarge, separator);
    }
    return Answer<>::Shown("Нужна мощность " + Whole(watts, Unit::Watts, separator));
}

double RoundedToTenths(double celsius) {
    return std::round(celsius * 10) / 10;
}

}  // namespace

HeatingAnswers HeatingAnswer(const HeatingTexts& texts, std::string_view separator) {
    const auto shared = ReadBoxes(separator, texts.washLitres, texts.fromCelsius, texts.toCelsius,
                                  texts.efficiency);
    if (!shared) {
        return {};
    }
    const auto [litres, from, to, efficiency] = *shared;
    const auto refused = [](Answer<> reason) {
        HeatingAnswers answers;
        answers.time = std::move(reason);
        return answers;
    };
    if (!(litres > 0)) {
        return refused(ReasonAnswer(alcoholometry::Refusal::VolumeNotPositive));
    }
    if (!(from >= kLowestCelsius)) {
        return refused(ReasonAnswer(PageRefusal::StartBelowFreezing, separator));
    }
    if (!(to > from && to <= kHighestCelsius)) {
        return refused(ReasonAnswer(PageRefusal::EndOutOfRange, separator));
    }
    if (!IsPercentAboveZero(efficiency)) {
        return refused(ReasonAnswer(PageRefusal::ShareOutsideZeroTo100, separator));
    }
    const double kilojoules = litres * kWashKgPerLitre * kWashHeatCapacity * (to - from);
    if (!std::isfinite(kilojoules)) {
        return refused(ReasonAnswer(PageRefusal::NumberTooLarge, separator));
    }
    const double usefulShare = efficiency / 100;
    return {TimeAnswer(texts.heaterWatts, kilojoules, usefulShare, separator),
            PowerAnswer(texts.minutes, kilojoules, usefulShare, separator)};
}

Answer<> BoilingAnswer(const BoilingTexts& texts, std::string_view separator) {
    const auto boxes = ReadBoxes(separator, texts.potCelsius, texts.pressureMmHg);
    if (!boxes) {
        return Answer<>::Hidden();
    }
    const auto [potCelsius, mmHg] = *boxes;
    if (!(mmHg >= alcoholometry::kLowestMmHg && mmHg <= alcoholometry::kHighestMmHg)) {
        return ReasonAnswer(PageRefusal::PressureOutOfRange, separator);
    }
    alcoholometry::Equilibrium boiling = alcoholometry::BoilingAt(potCelsius, mmHg);
    if (!boiling.ok()) {
        // The range is said to a tenth of a degree, so a reading that rounds
        // to one of its ends is that end: «100» at 760 mm Hg is water, which
        // boils at 99,97 °C there.
        const alcoholometry::BoilingRange range = alcoholometry::BoilingRangeAt(mmHg);
        const double from = RoundedToTenths(range.azeotropeCelsius);
        const double to = RoundedToTenths(range.waterCelsius);
        const double reading = RoundedToTenths(potCelsius);
        if (!(reading >= from && reading <= to)) {
            return Answer<>::Shown(NotBoilingText(mmHg, from, to, separator));
        }
        boiling =
            potCelsius > range.waterCelsius
                ? alcoholometry::Equilibrium{range.waterCelsius, 0, 0}
                : alcoholometry::Equilibrium{range.azeotropeCelsius, range.azeotropeMoleFraction,
                                             range.azeotropeMoleFraction};
    }
    // Mole fractions in the model, strengths by volume at 20 °C on the page.
    const auto percent = [separator](double moleFraction) {
        return Percent(alcoholometry::PercentByVolumeOfMoles(moleFraction).value, separator);
    };
    return Answer<>::Shown("В кубе около " + percent(boiling.liquidMoleFraction) +
                           " спирта, в паре около " + percent(boiling.vapourMoleFraction));
}

}  // namespace calculators
