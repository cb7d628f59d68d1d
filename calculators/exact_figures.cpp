#include "calculators/exact_figures.h"

#include "alcoholometry/alcoholometry.h"
#include "calculators/wording.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

namespace {

// How the figures are worded: in the answer's tooltip, or in the note in sight
// beside the answer, which says why it differs and must fit where it stands.
struct Wording {
    std::string dilutionFigure;  // before "добавить …"
    ReasonPlace dilutionReasons;
    std::string bottleFigure;  // before "… мл спирта + … мл воды"
    ReasonPlace bottleReasons;
    std::string strengthFigure;  // before the true strength
    std::string afterStrength;   // after it and its unit
    ReasonPlace strengthReasons;
};

const Wording kTooltip{
    .dilutionFigure = "Точно (OIML, 20 °C): ",
    .dilutionReasons = ReasonPlace::ExactTooltip,
    .bottleFigure = "Точно (OIML, 20 °C): ",
    .bottleReasons = ReasonPlace::ExactTooltip,
    .strengthFigure = "Точно (OIML): ",
    .afterStrength = " при 20 °C",
    .strengthReasons = ReasonPlace::ExactTooltip,
};

const Wording kNote{
    .dilutionFigure = "С учётом сжатия смеси (OIML R 22, 20 °C): ",
    .dilutionReasons = ReasonPlace::DilutionNote,
    // The lines are close together: their notes stand to the right, short.
    .bottleFigure = "по OIML R 22: ",
    .bottleReasons = ReasonPlace::BottleNote,
    .strengthFigure = "Истинная крепость при 20 °C (OIML R 22): ",
    .afterStrength = "",
    .strengthReasons = ReasonPlace::StrengthNote,
};

std::string DilutionText(const Wording& wording, const DilutionTexts& texts,
                         std::string_view separator) {
    return EmptyOnError<std::string>([&] {
        const alcoholometry::Dilution exact = alcoholometry::Dilute(
            NumFromText(texts.spiritMl, separator), NumFromText(texts.spiritStrength, separator),
            NumFromText(texts.targetStrength, separator));
        return exact.ok()
                   ? wording.dilutionFigure + "добавить " + Millilitres(exact.waterMl, separator) +
                         " воды, выйдет " + Millilitres(exact.drinkMl, separator)
                   : std::string(RefusalText(exact.refusal, wording.dilutionReasons));
    });
}

BottleLines BottlingTexts(const Wording& wording, std::string_view beforeText,
                          std::string_view afterText, std::string_view separator) {
    return EmptyOnError<BottleLines>([&] {
        BottleLines figures;
        const alcoholometry::Dilution ofOneMl =
            alcoholometry::Dilute(1, ValFromText(beforeText), ValFromText(afterText));
        for (std::size_t row = 0; row < kBottleCount; ++row) {
            const alcoholometry::Bottle exact =
                alcoholometry::FillBottle(kBottles[row].volumeMl, ofOneMl);
            figures[row] = exact.ok()
                               ? wording.bottleFigure + Millilitres(exact.spiritMl, separator) +
                                     " спирта + " + Millilitres(exact.waterMl, separator) + " воды"
                               : std::string(RefusalText(exact.refusal, wording.bottleReasons));
        }
        return figures;
    });
}

std::string CorrectionText(const Wording& wording, std::string_view strengthText,
                           std::string_view temperatureText, std::string_view separator) {
    return EmptyOnError<std::string>([&] {
        const alcoholometry::Figure exact = alcoholometry::TrueStrength(
            NumFromText(strengthText, separator), NumFromText(temperatureText, separator));
        return exact.ok()
                   ? wording.strengthFigure + Quantity(exact.value, 1, Unit::Percent, separator) +
                         wording.afterStrength
                   : std::string(RefusalText(exact.refusal, wording.strengthReasons));
    });
}

}  // namespace

std::string DilutionExactFigure(const DilutionTexts& texts, std::string_view separator) {
    return DilutionText(kTooltip, texts, separator);
}

std::array<std::string, kBottleCount> BottlingExactFigures(std::string_view beforeText,
                                                           std::string_view afterText,
                                                           std::string_view separator) {
    return BottlingTexts(kTooltip, beforeText, afterText, separator);
}

std::string CorrectionExactFigure(std::string_view strengthText, std::string_view temperatureText,
                                  std::string_view separator) {
    return CorrectionText(kTooltip, strengthText, temperatureText, separator);
}

std::string DilutionExactNote(const DilutionTexts& texts, std::string_view separator) {
    return DilutionText(kNote, texts, separator);
}

std::array<std::string, kBottleCount> BottlingExactNotes(std::string_view beforeText,
                                                         std::string_view afterText,
                                                         std::string_view separator) {
    return BottlingTexts(kNote, beforeText, afterText, separator);
}

std::string CorrectionExactNote(std::string_view strengthText, std::string_view temperatureText,
                                std::string_view separator) {
    return CorrectionText(kNote, strengthText, temperatureText, separator);
}

}  // namespace calculators
