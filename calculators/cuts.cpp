#include "calculators/cuts.h"

#include <cmath>
#include <utility>

#include "alcoholometry/alcoholometry.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

CutsAnswers CutsAnswer(const CutsTexts& texts, std::string_view separator) {
    const auto boxes = ReadBoxes(separator, texts.rawLitres, texts.rawStrength, texts.headsShare,
                                 texts.headsStrength, texts.tailsShare, texts.tailsStrength,
                                 texts.heartsStrength, texts.drinkStrength);
    if (!boxes) {
        return {};
    }
    const auto [rawLitres, rawStrength, headsShare, headsStrength, tailsShare, tailsStrength,
                heartsStrength, drinkStrength] = *boxes;
    const auto refused = [](Answer<> reason) {
        CutsAnswers answers;
        answers.cuts = std::move(reason);
        return answers;
    };
    if (!(rawLitres > 0)) {
        return refused(ReasonAnswer(alcoholometry::Refusal::VolumeNotPositive));
    }
    for (const double strength :
         {rawStrength, headsStrength, tailsStrength, heartsStrength, drinkStrength}) {
        if (!IsPercentAboveZero(strength)) {
            return refused(ReasonAnswer(PageRefusal::StrengthOutsideZeroTo100, separator));
        }
    }
    if (headsShare < 0 || tailsShare < 0) {
        return refused(ReasonAnswer(PageRefusal::ShareNegative, separator));
    }
    // The check and the formula share this one difference, so that heads and
    // tails a hair below 100 % never leave the hearts a share of 0 or less.
    const double heartsShare = 100 - headsShare - tailsShare;
    if (!(heartsShare > 0)) {
        return refused(ReasonAnswer(PageRefusal::HeadsAndTailsTooLarge, separator));
    }
    if (drinkStrength > heartsStrength) {
        return refused(ReasonAnswer(PageRefusal::DrinkStrongerThanHearts, separator));
    }

    // Litres throughout; a share or a strength divided by 100 before it
    // multiplies, so that a huge volume overflows only where its figure does.
    const double absolute = rawLitres * (rawStrength / 100);
    const double heads = absolute * (headsShare / 100) / (headsStrength / 100);
    const double tails = absolute * (tailsShare / 100) / (tailsStrength / 100);
    const double heartsAbsolute = absolute * (heartsShare / 100);
    const double hearts = heartsAbsolute / (heartsStrength / 100);
    // The strength by volume at 20 °C is the alcohol's share of the volume, so
    // the drink's volume needs no table; its water does, for the contraction.
    const double drink = heartsAbsolute / (drinkStrength / 100);
    // Dilute scales with the volume it is given: litres in, litres out.
    const double water = drinkStrength == heartsStrength
                             ? 0
                             : alcoholometry::Dilute(hearts, heartsStrength, drinkStrength).waterMl;
    for (const double litres : {absolute, heads, tails, hearts, drink, water}) {
        if (!std::isfinite(litres)) {
            return refused(ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange));
        }
    }
    return {Answer<>::Shown("Абсолютного спирта " + Volume(absolute, separator) + ": головы " +
                            Volume(heads, separator) + ", тело " + Volume(hearts, separator) +
                            ", хвосты " + Volume(tails, separator)),
            Answer<>::Shown("Из тела выйдет " + Volume(drink, separator) + " напитка " +
                            GeneralQuantity(drinkStrength, Unit::Degrees, separator) +
                            " (добавить " + Volume(water, separator) + " воды)")};
}

}  // namespace calculators
