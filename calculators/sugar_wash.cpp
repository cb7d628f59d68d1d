#include "calculators/sugar_wash.h"

#include "alcoholometry/alcoholometry.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

// Dissolved sucrose takes this much of the wash's volume, l per kg.
constexpr double kLitresPerKgOfSugar = 0.62;
// The density of water, kg per l, that turns its litres into the Brix's mass.
constexpr double kWaterKgPerLitre = 0.9982;
// Absolute alcohol, l per kg of sucrose in theory: 0,5384 g of ethanol per g,
// at 789,24 g/l at 20 °C (the accuracy notes derive it).
constexpr double kAlcoholLitresPerKg = 0.682;
// Yeast, g per kg of sugar: the usual advice for a sugar wash, 20 g of dry
// or about 100 g of pressed yeast (the accuracy notes give the source).
constexpr double kDryYeastGrams = 20;
constexpr double kPressedYeastGrams = 100;
// Sucrose saturates water at about 67 % by mass at 20 °C: 2,0 kg in a litre
// of water (203,9 g per 100 g of water, CRC Handbook of Chemistry and
// Physics, "Aqueous solubility of organic compounds"). A wash sweeter than
// that cannot be made.
constexpr double kMostSugarKgPerLitre = 2;

// The boxes as the sentences name them, and their ranges: a home wash, and
// shares from which the figures can still be written.
constexpr BoxRange kSugar{"сахар", 0, 10000, Unit::Kilograms, true};
constexpr BoxRange kWater{"вода", 0, 100000, Unit::Litres, true};
constexpr BoxRange kFermentation{"брожение перерабатывает", 1, 100, Unit::Percent};
constexpr BoxRange kRecovery{"перегонка извлекает", 1, 100, Unit::Percent};
constexpr BoxRange kRawStrength{"крепость сырца", 1, 100, Unit::Degrees};
// Above these the wash ferments poorly.
constexpr double kHighestBrix = 25;
constexpr double kHighestStrength = 18;

// Both sentences when both hold; empty when neither does. Each is decided on
// the figure as the wash's answer shows it, so that «25,0 %» never stands
// beside «выше 25 %».
std::string Warning(double brix, double possibleStrength, std::string_view separator) {
    std::string warning;
    if (ShownToOneDecimal(brix) > kHighestBrix) {
        warning = "Сахаристость выше " + Whole(kHighestBrix, Unit::Percent, separator) +
                  ": дрожжи будут угнетены, добавьте воды";
    }
    if (ShownToOneDecimal(possibleStrength) > kHighestStrength) {
        warning.append(warning.empty() ? "" : ". ")
            .append("Возможная крепость выше " +
                    Whole(kHighestStrength, Unit::PercentByVolume, separator) +
                    ": брожение может остановиться");
    }
    return warning;
}

}  // namespace

SugarWashAnswers SugarWashAnswer(const SugarWashTexts& texts, std::string_view separator) {
    const auto read =
        ReadBoxes({Box{texts.sugarKg, kSugar}, Box{texts.waterLitres, kWater},
                   Box{texts.fermentationEfficiency, kFermentation}, Box{texts.recovery, kRecovery},
                   Box{texts.rawStrength, kRawStrength}},
                  separator);
    if (read.instead) {
        return ReasonInFirst<SugarWashAnswers>(*read.instead);
    }
    const auto [sugar, water, fermentation, recovery, rawStrength] = read.numbers;
    if (sugar > kMostSugarKgPerLitre * water) {
        return ReasonInFirst<SugarWashAnswers>(
            ReasonAnswer(PageRefusal::SugarDoesNotDissolve, separator));
    }

    const double wash = water + kLitresPerKgOfSugar * sugar;
    // 100 S / (S + 0,9982 W) and 100 AA / V, each divided through by the
    // sugar, so that neither overflows on its way to a figure that does not.
    const double waterPerKg = water / sugar;
    const double brix = 100 / (1 + kWaterKgPerLitre * waterPerKg);
    const double absolute = kAlcoholLitresPerKg * sugar;
    const double possibleStrength = 100 * kAlcoholLitresPerKg / (waterPerKg + kLitresPerKgOfSugar);
    const double expectedStrength = possibleStrength * (fermentation / 100);
    const double rawAbsolute = absolute * (fermentation / 100) * (recovery / 100);
    const double raw = rawAbsolute / (rawStrength / 100);
    const double dryYeast = kDryYeastGrams * sugar;
    const double pressedYeast = kPressedYeastGrams * sugar;
    if (!Writable({wash, absolute, rawAbsolute, raw, dryYeast, pressedYeast})) {
        return ReasonInFirst<SugarWashAnswers>(
            ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange));
    }

    SugarWashAnswers answers;
    answers.wash = Answer<>::Shown("Выйдет " + Volume(wash, separator) + " браги: сахаристость " +
                                   Percent(brix, separator) + " Brix, крепость " +
                                   StrengthByVolume(expectedStrength, separator) + " (не более " +
                                   StrengthByVolume(possibleStrength, separator) + ")");
    answers.yeast =
        Answer<>::Shown("Дрожжей: " + Whole(dryYeast, Unit::Grams, separator) + " сухих или " +
                        Whole(pressedYeast, Unit::Grams, separator) + " прессованных");
    answers.raw = Answer<>::Shown(
        "Спирта-сырца " + GeneralQuantity(rawStrength, Unit::Degrees, separator) + ": " +
        Volume(raw, separator) + " (абсолютного спирта " + Volume(rawAbsolute, separator) + ")");
    const std::string warning = Warning(brix, possibleStrength, separator);
    if (!warning.empty()) {
        answers.warning = Answer<>::Shown(warning);
    }
    return answers;
}

}  // namespace calculators
