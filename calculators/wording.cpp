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
        case Unit::PercentByVolume:
            return " % об.";
        case Unit::Grams:
            return " г";
        case Unit::Kilograms:
            return " кг";
        case Unit::Watts:
            return " Вт";
        case Unit::Minutes:
            return " мин";
        case Unit::Hours:
            return " ч";
        case Unit::Celsius:
            return " °C";
        case Unit::MmHg:
            return " мм рт. ст.";
        case Unit::LitresPerHour:
            return " л/ч";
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
    {Refusal::ResultOutOfRange, ReasonPlace::Answer, "Ответ слишком велик: проверьте числа"},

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
    {PageRefusal::HeadsAndTailsTooLarge, "Головы и хвосты вместе должны быть меньше 100 %"},
    {PageRefusal::DrinkStrongerThanHearts, "Крепость напитка не может быть выше крепости тела"},
    {PageRefusal::SugarDoesNotDissolve,
     "Столько сахара в этой воде не растворится: не больше 2 кг сахара на 1 л воды"},
    {PageRefusal::BrixAfterNotBelow, "Brix после брожения должен быть меньше, чем до"},
    {PageRefusal::GravityAfterTooLow,
     "По этим показаниям плотность после брожения ниже 0,980: такой браги не бывает, "
     "проверьте показания"},
    {PageRefusal::GravityAfterNotBelow, "Плотность после брожения должна быть меньше, чем до"},
    {PageRefusal::OutsideTheFit, "Формула не даёт крепости для таких показаний"},
    {PageRefusal::EndNotAboveStart, "Конечная температура должна быть выше начальной"},
    {PageRefusal::StopNotBelowStart, "Крепость остановки должна быть ниже крепости первых капель"},
    {PageRefusal::AtAzeotrope, "Азеотроп: от 97,7 % об. спирт в кубе не крепнет"},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A bound of a box's range, as a user writes it: in the general number
// format, the whole digits of five or more in groups of three split by a
// no-break space ("100 000").
std::string RangeFigure(double value, std::string_view separator) {
    std::string text = numeric::TextFromNum(value, separator);
    const std::size_t start = text.front() == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    constexpr std::size_t kShortestGrouped = 5;
    if (end - start < kShortestGrouped) {
        return text;
    }
    for (std::size_t at = end; at > start + 3; at -= 3) {
        text.insert(at - 3, "\u00a0");
    }
    return text;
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

bool Writable(std::initializer_list<double> figures) {
    constexpr double kLongestWhole = 1e15;
    for (const double figure : figures) {
        if (!(std::abs(figure) < kLongestWhole)) {
            return false;
        }
    }
    return true;
}

std::string Percent(double percent, std::string_view separator) {
    return Quantity(percent, 1, Unit::Percent, separator);
}

std::string StrengthByVolume(double percent, std::string_view separator) {
    return Quantity(percent, 1, Unit::PercentByVolume, separator);
}

double ShownToOneDecimal(double value) {
    // Read back from the text itself, so that it rounds exactly as shown.
    return numeric::NumFromText(numeric::TextWithDecimals(value, 1, "."), ".");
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
    return Quantity(litres, 2, Unit::Litres, separator);
}

std::string Whole(double value, Unit unit, std::string_view separator) {
    return Quantity(std::round(value), 0, unit, separator);
}

std::string Duration(double minutes, std::string_view separator) {
    constexpr double kMinutesPerHour = 60;
    const double whole = std::round(minutes);
    if (whole < kMinutesPerHour) {
        return Quantity(whole, 0, Unit::Minutes, separator);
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
    return "При " + GeneralQuantity(mmHg, Unit::MmHg, separator) +
           " водно-спиртовая смесь кипит от " + Quantity(fromCelsius, 1, Unit::None, separator) +
           " до " + Quantity(toCelsius, 1, Unit::None, separator) + " °C";
}

std::string NotANumberText(std::string_view boxName, std::string_view separator) {
    return std::string("В поле «")
        .append(boxName)
        .append("» не число; пишите так: 5")
        .append(separator)
        .append("5");
}

std::string OutOfRangeText(std::string_view boxName, double lowest, double highest, Unit unit,
                           bool aboveLowest, std::string_view separator) {
    std::string text = std::string("В поле «").append(boxName).append("» нужно число ");
    if (aboveLowest) {
        text.append("больше ").append(RangeFigure(lowest, separator)).append(" и не больше ");
    } else {
        text.append("от ").append(RangeFigure(lowest, separator)).append(" до ");
    }
    return text.append(RangeFigure(highest, separator)).append(UnitText(unit));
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
