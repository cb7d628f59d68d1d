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

    {Refusal::StrengthOutOfRange, ReasonPlace::ExactTooltip,
     "Точно (OIML): такой крепости нет в таблицах (от 0 до 100 %)"},
    {Refusal::TemperatureOutOfRange, ReasonPlace::ExactTooltip,
     "Точно (OIML): таблицы не доходят до этой температуры (от −20 до +40 °C)"},
    {Refusal::NotADilution, ReasonPlace::ExactTooltip, "Точно (OIML): это не разведение"},

    {Refusal::StrengthOutOfRange, ReasonPlace::DilutionNote,
     "С учётом сжатия смеси (OIML R 22): такой крепости нет в таблицах (от 0 до 100 %)"},
    {Refusal::NotADilution, ReasonPlace::DilutionNote,
     "С учётом сжатия смеси (OIML R 22): это не разведение"},

    {Refusal::StrengthOutOfRange, ReasonPlace::BottleNote, "по OIML R 22: нет в таблицах"},
    {Refusal::NotADilution, ReasonPlace::BottleNote, "по OIML R 22: не разведение"},

    {Refusal::StrengthOutOfRange, ReasonPlace::StrengthNote,
     "Таблицы OIML R 22 не доходят до этой крепости (от 0 до 100 %)"},
    {Refusal::TemperatureOutOfRange, ReasonPlace::StrengthNote,
     "Таблицы OIML R 22 не доходят до этой температуры (от −20 до +40 °C)"},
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
