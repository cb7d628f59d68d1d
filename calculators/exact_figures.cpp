#include "calculators/exact_figures.h"

#include "alcoholometry/alcoholometry.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;
using alcoholometry::Refusal;

namespace {

// Why there is no figure, for each refusal of the formula.
struct Refusals {
    std::string notInTables;        // a strength outside 0 to 100 %
    std::string beyondThermometer;  // a temperature outside -20 to +40 °C
    std::string notADilution;
};

// How the figures are worded: in the answer's tooltip, or in the note in sight
// beside the answer, which says why it differs and must fit where it stands.
struct Wording {
    std::string dilutionFigure;  // before "добавить …"
    Refusals dilutionRefusals;
    std::string bottleFigure;  // before "… мл спирта + … мл воды"
    Refusals bottleRefusals;
    std::string strengthFigure;  // before the true strength
    std::string strengthUnit;    // after it
    Refusals strengthRefusals;
};

const Refusals kTooltipRefusals{
    .notInTables = "Точно (OIML): такой крепости нет в таблицах (от 0 до 100 %)",
    .beyondThermometer = "Точно (OIML): таблицы не доходят до этой температуры (от −20 до +40 °C)",
    .notADilution = "Точно (OIML): это не разведение",
};

const Wording kTooltip{
    .dilutionFigure = "Точно (OIML, 20 °C): ",
    .dilutionRefusals = kTooltipRefusals,
    .bottleFigure = "Точно (OIML, 20 °C): ",
    .bottleRefusals = kTooltipRefusals,
    .strengthFigure = "Точно (OIML): ",
    .strengthUnit = " % при 20 °C",
    .strengthRefusals = kTooltipRefusals,
};

const Wording kNote{
    .dilutionFigure = "С учётом сжатия смеси (OIML R 22, 20 °C): ",
    .dilutionRefusals =
        {
            .notInTables = "С учётом сжатия смеси (OIML R 22): такой крепости нет в таблицах "
                           "(от 0 до 100 %)",
            .beyondThermometer = "",  // the dilution is reckoned at 20 °C
            .notADilution = "С учётом сжатия смеси (OIML R 22): это не разведение",
        },
    // The lines are close together: their notes stand to the right, short.
    .bottleFigure = "по OIML R 22: ",
    .bottleRefusals =
        {
            .notInTables = "по OIML R 22: нет в таблицах",
            .beyondThermometer = "",  // bottles are reckoned at 20 °C
            .notADilution = "по OIML R 22: не разведение",
        },
    .strengthFigure = "Истинная крепость при 20 °C (OIML R 22): ",
    .strengthUnit = " %",
    .strengthRefusals =
        {
            .notInTables = "Таблицы OIML R 22 не доходят до этой крепости (от 0 до 100 %)",
            .beyondThermometer =
                "Таблицы OIML R 22 не доходят до этой температуры (от −20 до +40 °C)",
            .notADilution = "",  // no dilution here
        },
};

std::string Millilitres(double ml, std::string_view separator) {
    return TextWithDecimals(ml, 0, separator) + " мл";
}

// What the formula says where it gives no figure.
const std::string& RefusalText(const Refusals& refusals, Refusal why) {
    switch (why) {
        case Refusal::TemperatureOutOfRange:
            return refusals.beyondThermometer;
        case Refusal::NotADilution:
            return refusals.notADilution;
        case Refusal::StrengthOutOfRange:
        case Refusal::None:
        // Only mixing refuses for these; no figure here mixes.
        case Refusal::VolumeNotPositive:
        case Refusal::TargetNotBetween:
        case Refusal::SpiritTooWeak:
        case Refusal::ResultOutOfRange:
            break;
    }
    return refusals.notInTables;
}

std::string DilutionText(const Wording& wording, const DilutionTexts& texts,
                         std::string_view separator) {
    return EmptyOnError<std::string>([&] {
        const alcoholometry::Dilution exact = alcoholometry::Dilute(
            NumFromText(texts.spiritMl, separator), NumFromText(texts.spiritStrength, separator),
            NumFromText(texts.targetStrength, separator));
        return exact.ok()
                   ? wording.dilutionFigure + "добавить " + Millilitres(exact.waterMl, separator) +
                         " воды, выйдет " + Millilitres(exact.drinkMl, separator)
                   : RefusalText(wording.dilutionRefusals, exact.refusal);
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
                               : RefusalText(wording.bottleRefusals, exact.refusal);
        }
        return figures;
    });
}

std::string CorrectionText(const Wording& wording, std::string_view strengthText,
                           std::string_view temperatureText, std::string_view separator) {
    return EmptyOnError<std::string>([&] {
        const alcoholometry::Figure exact = alcoholometry::TrueStrength(
            NumFromText(strengthText, separator), NumFromText(temperatureText, separator));
        return exact.ok() ? wording.strengthFigure + TextWithDecimals(exact.value, 1, separator) +
                                wording.strengthUnit
                          : RefusalText(wording.strengthRefusals, exact.refusal);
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
