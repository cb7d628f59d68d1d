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
        case Unit::Grams:
            return " г";
        case Unit::Watts:
            return " Вт";
        case Unit::Minutes:
            return " мин";
        case Unit::Hours:
            return " ч";
        case Unit::None:
            return "";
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

struct PageReasonText {
    PageRefusal why;
    std::string_view text;  // decimals with a comma, written anew with the user's separator
};

constexpr PageReasonText kPageReasons[] = {
    {PageRefusal::StrengthOutsideZeroTo100, "Крепость должна быть больше 0 и не больше 100°"},
    {PageRefusal::ShareOutsideZeroTo100, "Доля должна быть больше 0 и не больше 100 %"},
    {PageRefusal::ShareNegative, "Доля не может быть меньше нуля"},
    {PageRefusal::HeadsAndTailsTooLarge, "Головы и хвосты вместе должны быть меньше 100 %"},
    {PageRefusal::DrinkStrongerThanHearts, "Напиток не может быть крепче тела"},
    {PageRefusal::SugarOrWaterNotPositive, "Сахара и воды должно быть больше нуля"},
    {PageRefusal::BrixBeforeOutOfRange, "Брикс до брожения должен быть больше 0 и не больше 40"},
    {PageRefusal::BrixAfterOutOfRange,
     "Брикс после брожения должен быть не меньше 0 и меньше, чем до"},
    {PageRefusal::WortFactorOutOfRange, "Поправка на сусло должна быть от 0,8 до 1,2"},
    {PageRefusal::GravityBeforeOutOfRange, "Плотность до брожения должна быть от 1,000 до 1,200"},
    {PageRefusal::GravityAfterOutOfRange,
     "Плотность после брожения должна быть не меньше 0,980 и меньше, чем до"},
    {PageRefusal::OutsideTheFit, "Формула не даёт крепости для таких показаний"},
    {PageRefusal::StartBelowFreezing, "Начальная температура должна быть не ниже 0 °C"},
    {PageRefusal::EndOutOfRange,
     "Конечная температура должна быть выше начальной и не выше 100 °C"},
    {PageRefusal::PowerNotPositive, "Мощность должна быть больше нуля"},
    {PageRefusal::MinutesNotPositive, "Время должно быть больше нуля"},
    {PageRefusal::PressureOutOfRange, "Давление должно быть от 600 до 800 мм рт. ст."},
    {PageRefusal::NumberTooLarge, "Слишком большое число"},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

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

std::string Percent(double percent, std::string_view separator) {
    return Quantity(percent, 1, Unit::Percent, separator);
}

std::string Millilitres(double ml, std::string_view separator) {
    return Quantity(ml, 0, Unit::Millilitres, separator);
}

std::string Volume(double litres, std::string_view separator) {
    constexpr double kMlPerLitre = 1000;
    const double ml = std::round(litres * kMlPerLitre);
    if (std::abs(ml) < kMlPerLitre) {
        return Quantity(ml, 0, Unit::Millilitres, separator);
    }
    return ShortQuantity(litres, 2, Unit::Litres, separator);
}

std::string Whole(double value, Unit unit, std::string_view separator) {
    return ShortQuantity(std::round(value), 0, unit, separator);
}

std::string Duration(double minutes, std::string_view separator) {
    constexpr double kMinutesPerHour = 60;
    const double whole = std::round(minutes);
    if (whole < kMinutesPerHour) {
        return Quantity(whole, 0, Unit::Minutes, separator);
    }
    // Up to here the minutes are exact whole numbers in a double; beyond, the
    // minutes of the last hour mean nothing.
    constexpr double kLongestMinutes = 1e15;
    if (whole >= kLongestMinutes) {
        return Whole(whole / kMinutesPerHour, Unit::Hours, separator);
    }
    const double rest = std::fmod(whole, kMinutesPerHour);
    return Quantity((whole - rest) / kMinutesPerHour, 0, Unit::Hours, separator)
        .append(" ")
        .append(Quantity(rest, 0, Unit::Minutes, separator));
}

std::string GeneralQuantity(double value, Unit unit, std::string_view separator) {
    return numeric::TextFromNum(value, separator).append(UnitText(unit));
}

std::string RefusalText(PageRefusal why, std::string_view separator) {
    for (const PageReasonText& reason : kPageReasons) {
        if (reason.why != why) {
            continue;
        }
        const std::string_view text = reason.text;
        std::string written;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool decimalComma = text[i] == ',' && i > 0 && IsDigit(text[i - 1]) &&
                                      i + 1 < text.size() && IsDigit(text[i + 1]);
            if (decimalComma) {
                written.append(separator);
            } else {
                written += text[i];
            }
        }
        return written;
    }
    return std::string(RefusalText(Refusal::None, ReasonPlace::Answer));
}

std::string NotBoilingText(double mmHg, double fromCelsius, double toCelsius,
                           std::string_view separator) {
    return "При " + GeneralQuantity(mmHg, Unit::None, separator) +
           " мм рт. ст. водно-спиртовая смесь кипит от " +
           Quantity(fromCelsius, 1, Unit::None, separator) + " до " +
           Quantity(toCelsius, 1, Unit::None, separator) + " °C";
}

Answer<> ReasonAnswer(Refusal why) {
    return Answer<>::Shown(std::string(RefusalText(why, ReasonPlace::Answer)));
}

Answer<> ReasonAnswer(PageRefusal why, std::string_view separator) {
    return Answer<>::Shown(RefusalText(why, separator));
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
