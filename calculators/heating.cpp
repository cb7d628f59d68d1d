#include "calculators/heating.h"

#include <cmath>
#include <utility>

#include "alcoholometry/alcoholometry.h"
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
constexpr double kLowestMmHg = 600;
constexpr double kHighestMmHg = 800;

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
    if (!(mmHg >= kLowestMmHg && mmHg <= kHighestMmHg)) {
        return ReasonAnswer(PageRefusal::PressureOutOfRange, separator);
    }
    const alcoholometry::Boiling boiling =
        alcoholometry::BoilingAt(alcoholometry::CelsiusAt760(potCelsius, mmHg));
    if (!boiling.ok()) {
        return ReasonAnswer(PageRefusal::NotBoiling, separator);
    }
    // Mole fractions in the table, strengths by volume at 20 °C on the page.
    const auto percent = [separator](double moleFraction) {
        const double massFraction = alcoholometry::MassFractionOfMoles(moleFraction).value;
        return Percent(alcoholometry::PercentByVolume(massFraction).value, separator);
    };
    return Answer<>::Shown("В кубе около " + percent(boiling.liquidMoleFraction) +
                           " спирта, в паре около " + percent(boiling.vapourMoleFraction));
}

}  // namespace calculators
