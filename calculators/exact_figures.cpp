#include "calculators/exact_figures.h"

#include "alcoholometry/alcoholometry.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;
using alcoholometry::Refusal;

namespace {

const std::string kExactAt20 = "Точно (OIML, 20 °C): ";

std::string Millilitres(double ml, std::string_view separator) {
    return TextWithDecimals(ml, 0, separator) + " мл";
}

// What the formula says where it gives no figure.
std::string RefusalText(Refusal why) {
    switch (why) {
        case Refusal::TemperatureOutOfRange:
            return "Точно (OIML): таблицы не доходят до этой температуры (от −20 до +40 °C)";
        case Refusal::NotADilution:
            return "Точно (OIML): это не разведение";
        case Refusal::StrengthOutOfRange:
        case Refusal::None:
            break;
    }
    return "Точно (OIML): такой крепости нет в таблицах (от 0 до 100 %)";
}

}  // namespace

std::string DilutionExactFigure(const DilutionTexts& texts, std::string_view separator) {
    return EmptyOnError<std::string>([&] {
        const alcoholometry::Dilution exact = alcoholometry::Dilute(
            NumFromText(texts.spiritMl, separator), NumFromText(texts.spiritStrength, separator),
            NumFromText(texts.targetStrength, separator));
        return exact.ok() ? kExactAt20 + "добавить " + Millilitres(exact.waterMl, separator) +
                                " воды, выйдет " + Millilitres(exact.drinkMl, separator)
                          : RefusalText(exact.refusal);
    });
}

BottleLines BottlingExactFigures(std::string_view beforeText, std::string_view afterText,
                                 std::string_view separator) {
    return EmptyOnError<BottleLines>([&] {
        BottleLines figures;
        const alcoholometry::Dilution ofOneMl =
            alcoholometry::Dilute(1, ValFromText(beforeText), ValFromText(afterText));
        for (std::size_t row = 0; row < kBottleCount; ++row) {
            const alcoholometry::Bottle exact =
                alcoholometry::FillBottle(kBottles[row].volumeMl, ofOneMl);
            figures[row] = exact.ok()
                               ? kExactAt20 + Millilitres(exact.spiritMl, separator) +
                                     " спирта + " + Millilitres(exact.waterMl, separator) + " воды"
                               : RefusalText(exact.refusal);
        }
        return figures;
    });
}

std::string CorrectionExactFigure(std::string_view strengthText, std::string_view temperatureText,
                                  std::string_view separator) {
    return EmptyOnError<std::string>([&] {
        const alcoholometry::Figure exact = alcoholometry::TrueStrength(
            NumFromText(strengthText, separator), NumFromText(temperatureText, separator));
        return exact.ok()
                   ? "Точно (OIML): " + TextWithDecimals(exact.value, 1, separator) + " % при 20 °C"
                   : RefusalText(exact.refusal);
    });
}

}  // namespace calculators
