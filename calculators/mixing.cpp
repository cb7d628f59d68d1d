#include "calculators/mixing.h"

#include <cmath>
#include <limits>
#include <optional>

#include "alcoholometry/alcoholometry.h"
#include "calculators/wording.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"

namespace calculators {

using alcoholometry::Refusal;
using numeric::CalcError;
using numeric::ErrorNumber;

namespace {

// A box's number as every page reads it; nothing when it holds none. A number
// beyond the range of a double reads as an infinity of its sign, which the
// formula then refuses with its reason, never with a figure.
std::optional<double> ReadBox(std::string_view text, std::string_view separator) {
    try {
        return numeric::NumFromText(text, separator);
    } catch (const CalcError& error) {
        if (error.number() != ErrorNumber::Overflow) {
            return std::nullopt;
        }
    }
    const std::size_t first = text.find_first_not_of(" \t");
    const bool negative = first != std::string_view::npos && text[first] == '-';
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return negative ? -kInfinity : kInfinity;
}

Answer<> Reason(Refusal why) {
    return Answer<>::Shown(std::string(RefusalText(why, ReasonPlace::Answer)));
}

std::string Volume(double ml, std::string_view separator) {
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
        return Reason(blend.refusal);
    }
    return Answer<>::Shown("Выйдет " + Volume(blend.volumeMl, separator) + " крепостью " +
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
        return Reason(result.refusal);
    }
    return Answer<>::Shown("Добавить " + Volume(result.spiritMl, separator) + " спирта, выйдет " +
                           Volume(result.resultMl, separator));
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
        return Reason(made.refusal);
    }
    return Answer<>::Shown("Взять " + Volume(made.spiritMl, separator) + " спирта и " +
                           Volume(made.waterMl, separator) + " воды");
}

}  // namespace calculators
