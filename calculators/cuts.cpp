#include "calculators/cuts.h"

#include "alcoholometry/alcoholometry.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

// The boxes as the sentences name them, and the range a still's figures lie
// in: a home still's charge, and strengths from which a cut still gives a
// figure that can be written.
constexpr BoxRange kRawLitres{"объём сырца", 0, 100000, Unit::Litres, true};
constexpr BoxRange kRawStrength{"крепость сырца", 1, 100, Unit::Degrees};
constexpr BoxRange kHeadsShare{"доля голов", 0, 100, Unit::Percent};
constexpr BoxRange kHeadsStrength{"крепость голов", 1, 100, Unit::Degrees};
constexpr BoxRange kTailsShare{"доля хвостов", 0, 100, Unit::Percent};
constexpr BoxRange kTailsStrength{"крепость хвостов", 1, 100, Unit::Degrees};
constexpr BoxRange kHeartsStrength{"крепость тела", 1, 100, Unit::Degrees};
constexpr BoxRange kDrinkStrength{"крепость напитка", 1, 100, Unit::Degrees};

// What the drink's line says, from the hearts' alcohol and strength; it alone
// reads the drink's box, so a refusal there leaves the cuts shown.
Answer<> DrinkAnswer(const std::string& drinkText, double heartsAbsolute, double hearts,
                     double heartsStrength, std::string_view separator) {
    const auto read = ReadBoxes({Box{drinkText, kDrinkStrength}}, separator);
    if (read.instead) {
        return *read.instead;
    }
    const double drinkStrength = read.numbers[0];
    if (drinkStrength > heartsStrength) {
        return ReasonAnswer(PageRefusal::DrinkStrongerThanHearts, separator);
    }
    // The strength by volume at 20 °C is the alcohol's share of the volume, so
    // the drink's volume needs no table; its water does, for the contraction.
    const double drink = heartsAbsolute / (drinkStrength / 100);
    // Dilute scales with the volume it is given: litres in, litres out.
    const double water = drinkStrength == heartsStrength
                             ? 0
                             : alcoholometry::Dilute(hearts, heartsStrength, drinkStrength).waterMl;
    if (!Writable({drink, water})) {
        return ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange);
    }
    return Answer<>::Shown("Из тела выйдет " + Volume(drink, separator) + " напитка " +
                           GeneralQuantity(drinkStrength, Unit::Degrees, separator) +
                           " (добавить " + Volume(water, separator) + " воды)");
}

}  // namespace

CutsAnswers CutsAnswer(const CutsTexts& texts, std::string_view separator) {
    const auto read =
        ReadBoxes({Box{texts.rawLitres, kRawLitres}, Box{texts.rawStrength, kRawStrength},
                   Box{texts.headsShare, kHeadsShare}, Box{texts.headsStrength, kHeadsStrength},
                   Box{texts.tailsShare, kTailsShare}, Box{texts.tailsStrength, kTailsStrength},
                   Box{texts.heartsStrength, kHeartsStrength}},
                  separator);
    if (read.instead) {
        return ReasonInFirst<CutsAnswers>(*read.instead);
    }
    const auto [rawLitres, rawStrength, headsShare, headsStrength, tailsShare, tailsStrength,
                heartsStrength] = read.numbers;
    // The check and the formula share this one difference, so that heads and
    // tails a hair below 100 % never leave the hearts a share of 0 or less.
    const double heartsShare = 100 - headsShare - tailsShare;
    if (!(heartsShare > 0)) {
        return ReasonInFirst<CutsAnswers>(
            ReasonAnswer(PageRefusal::HeadsAndTailsTooLarge, separator));
    }

    // Litres throughout; a share or a strength divided by 100 before it
    // multiplies. Within the boxes' ranges every figure can be written.
    const double absolute = rawLitres * (rawStrength / 100);
    const double heads = absolute * (headsShare / 100) / (headsStrength / 100);
    const double tails = absolute * (tailsShare / 100) / (tailsStrength / 100);
    const double heartsAbsolute = absolute * (heartsShare / 100);
    const double hearts = heartsAbsolute / (heartsStrength / 100);
    if (!Writable({absolute, heads, tails, hearts})) {
        return ReasonInFirst<CutsAnswers>(ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange));
    }
    const auto cut = [separator](double litres, double strength) {
        return Volume(litres, separator) + " (" +
               GeneralQuantity(strength, Unit::Degrees, separator) + ")";
    };
    return {
        .cuts =
            Answer<>::Shown("Отобрать: головы " + cut(heads, headsStrength) + ", тело " +
                            cut(hearts, heartsStrength) + ", хвосты " + cut(tails, tailsStrength) +
                            "; абсолютного спирта в сырце " + Volume(absolute, separator)),
        .drink =
            DrinkAnswer(texts.drinkStrength, heartsAbsolute, hearts, heartsStrength, separator),
    };
}

}  // namespace calculators
