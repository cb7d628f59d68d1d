#include "calculators/mixing.h"

#include "alcoholometry/alcoholometry.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

// The boxes as the sentences name them, and their ranges: volumes up to
// 100 000 l, strengths as the tables hold them.
constexpr double kMostMl = 100000000;
constexpr BoxRange kFirstMl{"объём первого спирта", 0, kMostMl, Unit::Millilitres, true};
constexpr BoxRange kFirstStrength{"крепость первого спирта", 0, 100, Unit::Degrees};
constexpr BoxRange kSecondMl{"объём второго спирта", 0, kMostMl, Unit::Millilitres, true};
constexpr BoxRange kSecondStrength{"крепость второго спирта", 0, 100, Unit::Degrees};
constexpr BoxRange kMixtureMl{"объём смеси", 0, kMostMl, Unit::Millilitres, true};
constexpr BoxRange kMixtureStrength{"крепость смеси", 0, 100, Unit::Degrees};
constexpr BoxRange kAddedStrength{"крепость добавляемого спирта", 0, 100, Unit::Degrees};
constexpr BoxRange kTargetStrength{"нужная крепость", 0, 100, Unit::Degrees};
constexpr BoxRange kDrinkMl{"объём напитка", 0, kMostMl, Unit::Millilitres, true};
constexpr BoxRange kDrinkStrength{"крепость напитка", 0, 100, Unit::Degrees};
constexpr BoxRange kSpiritStrength{"крепость спирта", 0, 100, Unit::Degrees};

std::string VolumeMl(double ml, std::string_view separator) {
    return Quantity(ml, 0, Unit::Millilitres, separator);
}

std::string Strength(double percent, std::string_view separator) {
    return Quantity(percent, 1, Unit::Degrees, separator);
}

}  // namespace

Answer<> BlendAnswer(const BlendTexts& texts, std::string_view separator) {
    const auto read =
        ReadBoxes({Box{texts.firstMl, kFirstMl}, Box{texts.firstStrength, kFirstStrength},
                   Box{texts.secondMl, kSecondMl}, Box{texts.secondStrength, kSecondStrength}},
                  separator);
    if (read.instead) {
        return *read.instead;
    }
    const auto [firstMl, firstPercent, secondMl, secondPercent] = read.numbers;
    const alcoholometry::Blend blend =
        alcoholometry::BlendOf(firstMl, firstPercent, secondMl, secondPercent);
    if (!blend.ok()) {
        return ReasonAnswer(blend.refusal);
    }
    if (!Writable({blend.volumeMl})) {
        return ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange);
    }
    return Answer<>::Shown("Выйдет " + VolumeMl(blend.volumeMl, separator) + " крепостью " +
                           Strength(blend.percent, separator));
}

Answer<> StrengtheningAnswer(const StrengtheningTexts& texts, std::string_view separator) {
    const auto read = ReadBoxes(
        {Box{texts.mixtureMl, kMixtureMl}, Box{texts.mixtureStrength, kMixtureStrength},
         Box{texts.spiritStrength, kAddedStrength}, Box{texts.targetStrength, kTargetStrength}},
        separator);
    if (read.instead) {
        return *read.instead;
    }
    const auto [mixtureMl, mixturePercent, spiritPercent, targetPercent] = read.numbers;
    const alcoholometry::Strengthening result =
        alcoholometry::Strengthen(mixtureMl, mixturePercent, spiritPercent, targetPercent);
    if (!result.ok()) {
        return ReasonAnswer(result.refusal);
    }
    // A target a hair from the added spirit's strength asks for more spirit
    // than can be written.
    if (!Writable({result.spiritMl, result.resultMl})) {
        return ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange);
    }
    return Answer<>::Shown("Добавить " + VolumeMl(result.spiritMl, separator) + " спирта, выйдет " +
                           VolumeMl(result.resultMl, separator));
}

Answer<> MakingAnswer(const MakingTexts& texts, std::string_view separator) {
    const auto read =
        ReadBoxes({Box{texts.drinkMl, kDrinkMl}, Box{texts.targetStrength, kDrinkStrength},
                   Box{texts.spiritStrength, kSpiritStrength}},
                  separator);
    if (read.instead) {
        return *read.instead;
    }
    const auto [drinkMl, targetPercent, spiritPercent] = read.numbers;
    const alcoholometry::Bottle made = alcoholometry::MakeUp(drinkMl, spiritPercent, targetPercent);
    if (!made.ok()) {
        return ReasonAnswer(made.refusal);
    }
    if (!Writable({made.spiritMl, made.waterMl})) {
        return ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange);
    }
    return Answer<>::Shown("Взять " + VolumeMl(made.spiritMl, separator) + " спирта и " +
                           VolumeMl(made.waterMl, separator) + " воды");
}

}  // namespace calculators
