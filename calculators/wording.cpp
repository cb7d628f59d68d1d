#include "calculators/wording.h"

#include <cmath>

#include "numeric/conversions.h"

namespace calculators {

using alcoholometry::Refusal;

namespace {

std::string_view UnitText(Unit unit) {
    switch (unit) {
        case Unit::Millilitres:
            return " мл";
        case Unit::Litres:
            return " л";
        case Unit::Degrees:
            return "°";
        case Unit::Percent:
            return " %";
    }
    return {};
}

struct ReasonText {
    Refusal why;
    ReasonPlace place;
    std::string_view text;
};

// Every reason, once.
constexpr ReasonText kReasons[] = {
    // An answer's general reason, for a refusal it has no words of its own for.
    {Refusal::None, ReasonPlace::Answer, "Такую смесь не рассчитать"},
    {Refusal::StrengthOutOfRange, ReasonPlace::Answer, "Крепость должна быть от 0 до 100°"},
    {Refusal::VolumeNotPositive, ReasonPlace::Answer, "Объём должен быть больше нуля"},
    {Refusal::TargetNotBetween, ReasonPlace::Answer,
     "Нужная крепость должна лежать между двумя крепостями"},
    {Refusal::SpiritTooWeak, ReasonPlace::Answer, "Спирт слабее нужной крепости: воды меньше нуля"},
    {Refusal::ResultOutOfRange, ReasonPlace::Answer, "Слишком большой объём"},

    // Where the more exact figure would stand: that there is none, and why.
    {Refusal::StrengthOutOfRange, ReasonPlace::ExactFigure,
     "Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)"},
    {Refusal::TemperatureOutOfRange, ReasonPlace::ExactFigure,
     "Точнее не рассчитать: таблицы OIML R 22 не доходят до этой температуры (от −20 до +40 °C)"},
    {Refusal::NotADilution, ReasonPlace::ExactFigure, "Точнее не рассчитать: это не разведение"},

    // Beside a bottle line, under the column's heading that names the formula.
    {Refusal::StrengthOutOfRange, ReasonPlace::BottleNote, "точнее: нет в таблицах"},
    {Refusal::NotADilution, ReasonPlace::BottleNote, "точнее: не разведение"},
};

// The row a place falls back on: the answer's general reason, and for the
// exact figures, which are missing mostly for a strength, "not in the tables".
Refusal GeneralReason(ReasonPlace place) {
    return place == ReasonPlace::Answer ? Refusal::None : Refusal::StrengthOutOfRange;
}

}  // namespace

std::string Quantity(double value, int decimals, Unit unit, std::string_view separator) {
    return numeric::TextWithDecimals(value, decimals, separator).append(UnitText(unit));
}

std::string ShortQuantity(double value, int decimals, Unit unit, std::string_view separator) {
    constexpr double kLongestWhole = 1e15;
    if (std::abs(value) < kLongestWhole) {
        return Quantity(value, decimals, unit, separator);
    }
    return numeric::TextFromNum(value, separator).append(UnitText(unit));
}

std::string Millilitres(double ml, std::string_view separator) {
    return Quantity(ml, 0, Unit::Millilitres, separator);
}

std::string_view RefusalText(Refusal why, ReasonPlace place) {
    for (const Refusal key : {why, GeneralReason(place)}) {
        for (const ReasonText& reason : kReasons) {
            if (reason.why == key && reason.place == place) {
                return reason.text;
            }
        }
    }
    return {};  // every place has its general row
}

}  // namespace calculators
