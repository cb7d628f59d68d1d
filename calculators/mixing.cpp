#include "calculators/mixing.h"

#include <cmath>
#include <limits>
#include <optional>

#include "alcoholometry/alcoholometry.h"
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

MixingAnswer Figure(std::string sentence) {
    return {MixingAnswer::Kind::Figure, std::move(sentence)};
}

MixingAnswer ReasonFor(Refusal why) {
    const char* reason = "Такую смесь не рассчитать";
    switch (why) {
        case Refusal::StrengthOutOfRange:
            reason = "Крепость должна быть от 0 до 100°";
            break;
        case Refusal::VolumeNotPositive:
            reason = "Объём должен быть больше нуля";
            break;
        case Refusal::TargetNotBetween:
            reason = "Нужная крепость должна лежать между двумя крепостями";
            break;
        case Refusal::SpiritTooWeak:
            reason = "Спирт слабее нужной крепости: воды меньше нуля";
            break;
        case Refusal::ResultOutOfRange:
            reason = "Слишком большой объём";
            break;
        case Refusal::None:
        case Refusal::TemperatureOutOfRange:
        case Refusal::NotADilution:
            break;  // not a refusal of mixing
    }
    return {MixingAnswer::Kind::Reason, reason};
}

// Whole millilitres; past 15 digits the general number format, so that a huge
// volume stays a short, readable figure.
std::string Millilitres(double ml, std::string_view separator) {
    constexpr double kLongestWhole = 1e15;
    return (ml < kLongestWhole ? numeric::TextWithDecimals(ml, 0, separator)
                               : numeric::TextFromNum(ml, separator)) +
           " мл";
}

std::string Degrees(double percent, std::string_view separator) {
    return numeric::TextWithDecimals(percent, 1, separator) + "°";
}

}  // namespace

MixingAnswer BlendAnswer(const BlendTexts& texts, std::string_view separator) {
    const auto firstMl = ReadBox(texts.firstMl, separator);
    const auto firstPercent = ReadBox(texts.firstStrength, separator);
    const auto secondMl = ReadBox(texts.secondMl, separator);
    const auto secondPercent = ReadBox(texts.secondStrength, separator);
    if (!firstMl || !firstPercent || !secondMl || !secondPercent) {
        return {};
    }
    const alcoholometry::Blend blend =
        alcoholometry::BlendOf(*firstMl, *firstPercent, *secondMl, *secondPercent);
    if (!blend.ok()) {
        return ReasonFor(blend.refusal);
    }
    return Figure("Выйдет " + Millilitres(blend.volumeMl, separator) + " крепостью " +
                  Degrees(blend.percent, separator));
}

MixingAnswer StrengtheningAnswer(const StrengtheningTexts& texts, std::string_view separator) {
    const auto mixtureMl = ReadBox(texts.mixtureMl, separator);
    const auto mixturePercent = ReadBox(texts.mixtureStrength, separator);
    const auto spiritPercent = ReadBox(texts.spiritStrength, separator);
    const auto targetPercent = ReadBox(texts.targetStrength, separator);
    if (!mixtureMl || !mixturePercent || !spiritPercent || !targetPercent) {
        return {};
    }
    const alcoholometry::Strengthening result =
        alcoholometry::Strengthen(*mixtureMl, *mixturePercent, *spiritPercent, *targetPercent);
    if (!result.ok()) {
        return ReasonFor(result.refusal);
    }
    return Figure("Добавить " + Millilitres(result.spiritMl, separator) + " спирта, выйдет " +
                  Millilitres(result.resultMl, separator));
}

MixingAnswer MakingAnswer(const MakingTexts& texts, std::string_view separator) {
    const auto drinkMl = ReadBox(texts.drinkMl, separator);
    const auto targetPercent = ReadBox(texts.targetStrength, separator);
    const auto spiritPercent = ReadBox(texts.spiritStrength, separator);
    if (!drinkMl || !targetPercent || !spiritPercent) {
        return {};
    }
    const alcoholometry::Bottle made =
        alcoholometry::MakeUp(*drinkMl, *spiritPercent, *targetPercent);
    if (!made.ok()) {
        return ReasonFor(made.refusal);
    }
    return Figure("Взять " + Millilitres(made.spiritMl, separator) + " спирта и " +
                  Millilitres(made.waterMl, separator) + " воды");
}

}  // namespace calculators
