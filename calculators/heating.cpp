#include "calculators/heating.h"

#include <cmath>

#include "alcoholometry/alcoholometry.h"
#include "alcoholometry/equilibrium.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

// The wash is taken as water: kg per l, and kJ per kg and °C.
constexpr double kWashKgPerLitre = 0.99;
constexpr double kWashHeatCapacity = 4.19;
constexpr double kSecondsPerMinute = 60;
constexpr double kWattsPerKw = 1000;

// The boxes as the sentences name them, and their ranges: a home still's
// charge and heater, liquid water, and a time up to a week.
constexpr BoxRange kWashLitres{"объём браги", 0, 100000, Unit::Litres, true};
constexpr BoxRange kFromCelsius{"нагреть от", 0, 100, Unit::Celsius};
constexpr BoxRange kToCelsius{"нагреть до", 0, 100, Unit::Celsius};
constexpr BoxRange kHeaterWatts{"мощность ТЭНа", 1, 100000, Unit::Watts};
constexpr BoxRange kEfficiency{"КПД", 1, 100, Unit::Percent};
constexpr BoxRange kMinutes{"время нагрева", 1, 10000, Unit::Minutes};
// Pressure where the equilibrium holds: sea level to about 2000 m, and the
// weather. The pot's boiling range depends on it and is checked apart.
constexpr BoxRange kPotCelsius{"температура в кубе", 0, 200, Unit::Celsius};
constexpr BoxRange kPressure{"давление", alcoholometry::kLowestMmHg, alcoholometry::kHighestMmHg,
                             Unit::MmHg};

// How long `kilojoules` take from a heater of the box's watts, of which
// `usefulShare` goes into the wash.
Answer<> TimeAnswer(const std::string& heaterWatts, double kilojoules, double usefulShare,
                    std::string_view separator) {
    const auto read = ReadBoxes({Box{heaterWatts, kHeaterWatts}}, separator);
    if (read.instead) {
        return *read.instead;
    }
    const double watts = read.numbers[0];
    const double minutes = kilojoules / (watts / kWattsPerKw * usefulShare) / kSecondsPerMinute;
    if (!Writable({minutes})) {
        return ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange);
    }
    return Answer<>::Shown("Нагрев займёт " + Duration(minutes, separator));
}

// The heater's power that brings `kilojoules` into the wash in the box's
// minutes, when `usefulShare` of it goes there.
Answer<> PowerAnswer(const std::string& minutesText, double kilojoules, double usefulShare,
                     std::string_view separator) {
    const auto read = ReadBoxes({Box{minutesText, kMinutes}}, separator);
    if (read.instead) {
        return *read.instead;
    }
    const double minutes = read.numbers[0];
    const double watts = kilojoules / (usefulShare * minutes * kSecondsPerMinute) * kWattsPerKw;
    if (!Writable({watts})) {
        return ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange);
    }
    return Answer<>::Shown("Нужна мощность " + Whole(watts, Unit::Watts, separator));
}

double RoundedToTenths(double celsius) {
    return std::round(celsius * 10) / 10;
}

}  // namespace

HeatingAnswers HeatingAnswer(const HeatingTexts& texts, std::string_view separator) {
    const auto read =
        ReadBoxes({Box{texts.washLitres, kWashLitres}, Box{texts.fromCelsius, kFromCelsius},
                   Box{texts.toCelsius, kToCelsius}, Box{texts.efficiency, kEfficiency}},
                  separator);
    if (read.instead) {
        return ReasonInFirst<HeatingAnswers>(*read.instead);
    }
    const auto [litres, from, to, efficiency] = read.numbers;
    if (!(to > from)) {
        return ReasonInFirst<HeatingAnswers>(
            ReasonAnswer(PageRefusal::EndNotAboveStart, separator));
    }
    // Within the boxes' ranges every figure below can be written.
    const double kilojoules = litres * kWashKgPerLitre * kWashHeatCapacity * (to - from);
    const double usefulShare = efficiency / 100;
    return {
        .time = TimeAnswer(texts.heaterWatts, kilojoules, usefulShare, separator),
        .power = PowerAnswer(texts.minutes, kilojoules, usefulShare, separator),
    };
}

Answer<> BoilingAnswer(const BoilingTexts& texts, std::string_view separator) {
    const auto read = ReadBoxes(
        {Box{texts.potCelsius, kPotCelsius}, Box{texts.pressureMmHg, kPressure}}, separator);
    if (read.instead) {
        return *read.instead;
    }
    const auto [potCelsius, mmHg] = read.numbers;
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
