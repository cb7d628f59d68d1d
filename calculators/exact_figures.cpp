#include "calculators/exact_figures.h"

#include "alcoholometry/alcoholometry.h"
#include "calculators/wording.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

namespace {

// The more exact figure opens with the word that says so, names what it counts
// with, and ends, where there is pouring to do, with how to pour by it. The
// notes under the dilution's and the temperature's answers say it all, and
// those answers' tooltips say the same; a bottle line's note is short, under
// its column's heading, and the line's tooltip says it whole.
constexpr std::string_view kWithContraction = "Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): ";
constexpr std::string_view kAtTwenty = "Точнее, при 20 °C (OIML R 22): ";
constexpr std::string_view kBottleNote = "точнее: ";

// The note ends with the mark to fill up to: pouring to it needs no exact
// measure of the water.
std::string DilutionText(const DilutionTexts& texts, std::string_view separator) {
    return EmptyOnError<std::string>([&] {
        const alcoholometry::Dilution exact = alcoholometry::Dilute(
            NumFromText(texts.spiritMl, separator), NumFromText(texts.spiritStrength, separator),
            NumFromText(texts.targetStrength, separator));
        if (!exact.ok()) {
            return std::string(RefusalText(exact.refusal, ReasonPlace::ExactFigure));
        }
        return std::string(kWithContraction) + "добавить " + Millilitres(exact.waterMl, separator) +
               " воды — доливайте до метки " + Millilitres(exact.drinkMl, separator);
    });
}

// In full for the tooltip, or short for the note beside the line.
enum class BottleWording { Full, Short };

BottleLines BottlingTexts(BottleWording wording, std::string_view beforeText,
                          std::string_view afterText, std::string_view separator) {
    return EmptyOnError<BottleLines>([&] {
        BottleLines figures;
        const alcoholometry::Dilution ofOneMl =
            alcoholometry::Dilute(1, ValFromText(beforeText), ValFromText(afterText));
        const bool full = wording == BottleWording::Full;
        for (std::size_t row = 0; row < kBottleCount; ++row) {
            const alcoholometry::Bottle exact =
                alcoholometry::FillBottle(kBottles[row].volumeMl, ofOneMl);
            if (!exact.ok()) {
                figures[row] = RefusalText(
                    exact.refusal, full ? ReasonPlace::ExactFigure : ReasonPlace::BottleNote);
                continue;
            }
            const std::string spiritAndWater = Millilitres(exact.spiritMl, separator) +
                                               " спирта + " +
                                               Millilitres(exact.waterMl, separator) + " воды";
            figures[row] = full ? std::string(kWithContraction) + spiritAndWater +
                                      "; доливайте воду до " +
                                      Millilitres(kBottles[row].volumeMl, separator)
                                : std::string(kBottleNote) + spiritAndWater;
        }
        return figures;
    });
}

std::string CorrectionText(std::string_view strengthText, std::string_view temperatureText,
                           std::string_view separator) {
    return EmptyOnError<std::string>([&] {
        const alcoholometry::Figure exact = alcoholometry::TrueStrength(
            NumFromText(strengthText, separator), NumFromText(temperatureText, separator));
        return exact.ok()
                   ? std::string(kAtTwenty) + Quantity(exact.value, 1, Unit::Percent, separator)
                   : std::string(RefusalText(exact.refusal, ReasonPlace::ExactFigure));
    });
}

}  // namespace

std::string DilutionExactFigure(const DilutionTexts& texts, std::string_view separator) {
    return DilutionText(texts, separator);
}

std::array<std::string, kBottleCount> BottlingExactFigures(std::string_view beforeText,
                                                           std::string_view afterText,
                                                           std::string_view separator) {
    return BottlingTexts(BottleWording::Full, beforeText, afterText, separator);
}

std::string CorrectionExactFigure(std::string_view strengthText, std::string_view temperatureText,
                                  std::string_view separator) {
    return CorrectionText(strengthText, temperatureText, separator);
}

std::string DilutionExactNote(const DilutionTexts& texts, std::string_view separator) {
    return DilutionText(texts, separator);
}

std::array<std::string, kBottleCount> BottlingExactNotes(std::string_view beforeText,
                                                         std::string_view afterText,
                                                         std::string_view separator) {
    return BottlingTexts(BottleWording::Short, beforeText, afterText, separator);
}

std::string CorrectionExactNote(std::string_view strengthText, std::string_view temperatureText,
                                std::string_view separator) {
    return CorrectionText(strengthText, temperatureText, separator);
}

}  // namespace calculators
