#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// A wash of household sugar (sucrose) and water: its volume and sugar, the
// strength it ferments to, the yeast it takes and the raw spirit it gives. The
// routine reads its boxes' texts strictly with the user's decimal separator.
// While a box is empty every answer hides; a box that is no number or lies
// past its range, more sugar than the water dissolves, and input the formula
// refuses show their reason in the first answer and hide the others.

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
    // lblWash: «Выйдет 23,10 л браги: сахаристость 20,0 % Brix,
    //          крепость 13,3 % об. (не более 14,8 % об.)»
    Answer<> wash = Answer<>::Hidden();
    // lblYeast: «Дрожжей: 100 г сухих или 500 г прессованных»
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
