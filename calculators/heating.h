#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Heating the wash in the still, and what boils in the pot. Each block's
// routine reads its boxes' texts strictly with the user's decimal separator:
// while a box is empty the answers that read it hide; a box that is no number
// or lies past its range, and input the formula refuses, show their reason.

// «Нагреть … л браги от … до … °C ТЭНом … Вт, КПД … %»
// «Чтобы нагреть за … мин»
struct HeatingTexts {
    std::string washLitres;   // txtHeatVol
    std::string fromCelsius;  // txtHeatFrom
    std::string toCelsius;    // txtHeatTo
    std::string heaterWatts;  // txtHeatPower
    std::string efficiency;   // txtHeatEff
    std::string minutes;      // txtHeatMinutes
};

// Each answer is a question of its own: the time asks nothing of the minutes,
// the power nothing of the heater's watts. So a box only one answer reads
// hides or refuses that answer alone (the reason then stands in it), while a
// box both read hides both, or shows its reason in the time and hides the power
// (ReasonInFirst).
struct HeatingAnswers {
    // lblHeatTime: «Нагрев займёт 55 мин», from an hour on «Нагрев займёт 1 ч 7 мин»
    Answer<> time = Answer<>::Hidden();
    // lblHeatPower: «Нужна мощность 2765 Вт»
    Answer<> power = Answer<>::Hidden();
};

[[nodiscard]] HeatingAnswers HeatingAnswer(const HeatingTexts& texts, std::string_view separator);

// «В кубе … °C при давлении … мм рт. ст.»
struct BoilingTexts {
    std::string potCelsius;    // txtPotTemp
    std::string pressureMmHg;  // txtPressure
};
// lblBoil: «В кубе около 12,1 % спирта, в паре около 57,7 %», from the
// vapour–liquid equilibrium at the pressure typed; a reading outside the range
// at that pressure gets the range: «При 600 мм рт. ст. водно-спиртовая смесь
// кипит от 72,3 до 93,5 °C».
[[nodiscard]] Answer<> BoilingAnswer(const BoilingTexts& texts, std::string_view separator);

}  // namespace calculators
