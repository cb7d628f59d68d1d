#include "calculators/sugar_wash.h"

#include <cmath>
#include <utility>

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
// Yeast, g per kg of sugar.
constexpr double kDryYeastGrams = 20;
constexpr double kPressedYeastGrams = 60;
// Above these the wash ferments poorly.
constexpr double kHighestBrix = 25;
constexpr double kHighestStrength = 18;

// Both sentences when both hold; empty when neither does.
std::string Warning(double brix, double possibleStrength, std::string_view separator) {
    std::string warning;
    if (brix > kHighestBrix) {
        warning = "Сахаристость выше " + Whole(kHighestBrix, Unit::Percent, separator) +
                  ": дрожжи будут угнетены, добавьте воды";
    }
    if (possibleStrength > kHighestStrength) {
        warning.append(warning.empty() ? "" : ". ")
            .append("Возможная крепость выше " + Whole(kHighestStrength, Unit::Percent, separator) +
                    ": брожение может остановиться");
    }
    return warning;
}

}  // namespace

SugarWashAnswers SugarWashAnswer(const SugarWashTexts& texts, std::string_view separator) {
    const auto boxes = ReadBoxes(separator, texts.sugarKg, texts.waterLitres,
                                 texts.fermentationEfficiency, texts.recovery, texts.rawStrength);
    if (!boxes) {
        return {};
    }
    const auto [sugar, water, fermentation, recovery, rawStrength] = *boxes;
    const auto refused = [](Answer<> reason) {
        SugarWashAnswers answers;
        answers.wash = std::move(reason);
        return answers;
    };
    if (!(sugar > 0 && water > 0)) {
        return refused(ReasonAnswer(PageRefusal::SugarOrWaterNotPositive, separator));
    }
    if (!IsPercentAboveZero(fermentation) || !IsPercentAboveZero(recovery)) {
        return refused(ReasonAnswer(PageRefusal::ShareOutsideZeroTo100, separator));
    }
    if (!IsPercentAboveZero(rawStrength)) {
        return refused(ReasonAnswer(PageRefusal::StrengthOutsideZeroTo100, separator));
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
    for (const double figure : {wash, absolute, rawAbsolute, raw, dryYeast, pressedYeast}) {
        if (!std::isfinite(figure)) {
            return refused(ReasonAnswer(alcoholometry::Refusal::ResultOutOfRange));
        }
    }

    SugarWashAnswers answers;
    answers.wash = Answer<>::Shown("Выйдет " + Volume(wash, separator) + " браги: сахаристость " +
                                   Percent(brix, separator) + " (Brix), крепость " +
                                   Percent(expectedStrength, separator) + " (не более " +
                                   Percent(possibleStrength, separator) + ")");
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
