#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// A wash of household sugar (sucrose) and water: its volume and sugar, the
// strength it ferments to, the yeast it takes and the raw spirit it gives. The
// routine reads its boxes' texts strictly with the user's decimal separator. A
// box without a number hides every answer; input the formula refuses shows its
// reason in the first answer and hides the others.

// «Сахара … кг, воды … л»
// «Брожение перерабатывает … % сахара, перегонка извлекает … % спирта»
// «Перегоняем в спирт-сырец крепостью … °»
struct SugarWashTexts {
    std::string sugarKg;                 // txtSugar
    std::string waterLitres;             // txtWater
    std::string fermentationEfficiency;  // txtFermentEff
    std::string recovery;                // txtRecovery
    std::string rawStrength;             // txtRawDegr
};

struct SugarWashAnswers {
    // lblWash: «Выйдет 23,10 л браги: сахаристость 20,0 % (Brix),
    //          крепость 13,3 % (не более 14,8 %)»
    Answer<> wash = Answer<>::Hidden();
    // lblYeast: «Дрожжей: 100 г сухих или 300 г прессованных»
    Answer<> yeast = Answer<>::Hidden();
    // lblRaw: «Спирта-сырца 40°: 7,29 л (абсолютного спирта 2,92 л)»
    Answer<> raw = Answer<>::Hidden();
    // lblWashWarning: shown only when the wash is too sweet for the yeast or
    // the sugar allows a strength at which fermentation may stop.
    Answer<> warning = Answer<>::Hidden();
};

[[nodiscard]] SugarWashAnswers SugarWashAnswer(const SugarWashTexts& texts,
                                               std::string_view separator);

}  // namespace calculators
