#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// A reflux column run from the heater's power: the vapour that rises, the
// take-off of the hearts and the heads at the typed reflux ratio and how long
// each takes, and the cooling water. The top of the column gives the
// azeotrope's strength at 760 mm Hg (the equilibrium model), and all the
// useful heat that rises is taken away again by the dephlegmator and the
// condenser. The boxes are read strictly with the user's decimal separator.

// «Мощность на колонну … Вт, теплопотери … %, флегмовое число …»
// «Сырца … л крепостью … % об., головы … % абсолютного спирта»
// «Вода в охлаждении нагревается на … °C»
struct ColumnTexts {
    std::string watts;             // txtColPower
    std::string lossPercent;       // txtColLoss
    std::string refluxRatio;       // txtReflux
    std::string rawLitres;         // txtColVol
    std::string rawPercent;        // txtColDegr
    std::string headsPercent;      // txtColHeads
    std::string waterRiseDegrees;  // txtColWaterRise
};

// The power and the losses concern every answer: a reason in them stands in
// the vapour answer and hides the rest (ReasonInFirst). The warming of the
// water concerns the water alone, and the reflux ratio and the raw spirit the
// take-off alone: their reason stands in that answer (the hearts' for the
// take-off, the heads' then hidden) and leaves the others shown.
struct ColumnAnswers {
    // lblColVapour: «Пар: 9,11 л/ч спирта 97,7 % об. (7,29 кг/ч)»
    Answer<> vapour = Answer<>::Hidden();
    // lblColHearts: «Тело: отбор 2278 мл/ч, 7,37 л за 3 ч 14 мин»
    Answer<> hearts = Answer<>::Hidden();
    // lblColHeads: «Головы 819 мл: 3 ч 36 мин по 228 мл/ч (в 10 раз
    // медленнее тела)»
    Answer<> heads = Answer<>::Hidden();
    // lblColWater: «Воды на дефлегматор и холодильник: 1,29 л/мин»
    Answer<> water = Answer<>::Hidden();
};

[[nodiscard]] ColumnAnswers ColumnAnswer(const ColumnTexts& texts, std::string_view separator);

// The figures the answers are written from, which the tests hold against the
// published ones (docs/accuracy.md, «Колонна»): the strength at the top in
// % vol at 20 °C, and the heat that turns a kilogram of that mixture into
// vapour, in kJ/kg.
struct ColumnTop {
    double percentByVolume = 0;
    double kilojoulesPerKg = 0;
    double kgPerLitre = 0;  // its density at 20 °C
};
[[nodiscard]] ColumnTop TopOfTheColumn();

}  // namespace calculators
