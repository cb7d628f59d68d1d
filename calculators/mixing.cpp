#include "calculators/mixing.h"

#include "alcoholometry/alcoholometry.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

std::string VolumeMl(double ml, std::string_view separator) {
    return ShortQuantity(ml, 0, Unit::Millilitres, separator);
}

std::string Strength(double percent, std::string_view separator) {
    return Quantity(percent, 1, Unit::Degrees, separator);
}

}  // namespace

Answer<> BlendAnswer(const BlendTexts& texts, std::string_view separator) {
    const auto firstMl = ReadBox(texts.firstMl, separator);
    const auto firstPercent = ReadBox(texts.firstStrength, separator);
    const auto secondMl = ReadBox(texts.secondMl, separator);
    const auto secondPercent = ReadBox(texts.secondStrength, separator);
    if (!firstMl || !firstPercent || !secondMl || !secondPercent) {
        return Answer<>::Hidden();
    }
    const alcoholometry::Blend blend =
        alcoholometry::BlendOf(*firstMl, *firstPercent, *secondMl, *secondPercent);
    if (!blend.ok()) {
        return ReasonAnswer(blend.refusal);
    }
    return Answer<>::Shown("Выйдет " + VolumeMl(blend.volumeMl, separator) + " крепостью " +
                           Strength(blend.percent, separator));
}

Answer<> StrengtheningAnswer(const StrengtheningTexts& texts, std::string_view separator) {
    const auto mixtureMl = ReadBox(texts.mixtureMl, separator);
    const auto mixturePercent = ReadBox(texts.mixtureStrength, separator);
    const auto spiritPercent = ReadBox(texts.spiritStrength, separator);
    const auto targetPercent = ReadBox(texts.targetStrength, separator);
    if (!mixtureMl || !mixturePercent || !spiritPercent || !targetPercent) {
        return Answer<>::Hidden();
    }
    const alcoholometry::Strengthening result =
        alcoholometry::Strengthen(*mixtureMl, *mixturePercent, *spiritPercent, *targetPercent);
    if (!result.ok()) {
        return ReasonAnswer(result.refusal);
    }
    return Answer<>::Shown("Добавить " + VolumeMl(result.spiritMl, separator) + " спирта, выйдет " +
                           VolumeMl(result.resultMl, separator));
}

Answer<> MakingAnswer(const MakingTexts& texts, std::string_view separator) {
    const auto drinkMl = ReadBox(texts.drinkMl, separator);
    const auto targetPercent = ReadBox(texts.targetStrength, separator);
    const auto spiritPercent = ReadBox(texts.spiritStrength, separator);
    if (!drinkMl || !targetPercent || !spiritPercent) {
        return Answer<>::Hidden();
    }
    const alcoholometry::Bottle made =
        alcoholometry::MakeUp(*drinkMl, *spiritPercent, *targetPercent);
    if (!made.ok()) {
        return ReasonAnswer(made.refusal);
    }
    return Answer<>::Shown("Взять " + VolumeMl(made.spiritMl, separator) + " спирта и " +
                           VolumeMl(made.waterMl, separator) + " воды");
}

}  // namespace calculators
