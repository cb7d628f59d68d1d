#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Cutting a raw spirit into heads, hearts and tails, and bringing the hearts
// down to a drink. The routine reads its boxes' texts strictly with the user's
// decimal separator. While a box is empty the answers that read it hide; a box
// that is no number or lies past its range, and input the formula refuses,
// show their reason in the first answer of those that read it and hide the
// rest. The drink's box concerns the drink alone: its reason stands in the
// drink's answer, and the cuts stay shown.

// «Имеется … л спирта-сырца крепостью … °»
// «Головы: … % абсолютного спирта, крепость … °»
// «Хвосты: … % абсолютного спирта, крепость … °»
// «Тело отбираем крепостью … ° и разводим до … °»
struct CutsTexts {
    std::string rawLitres;       // txtCutVol
    std::string rawStrength;     // txtCutDegr
    std::string headsShare;      // txtHeadsShare
    std::string headsStrength;   // txtHeadsDegr
    std::string tailsShare;      // txtTailsShare
    std::string tailsStrength;   // txtTailsDegr
    std::string heartsStrength;  // txtHeartsDegr
    std::string drinkStrength;   // txtDrinkDegr
};

struct CutsAnswers {
    // lblCuts: «Отобрать: головы 500 мл (80°), тело 4,57 л (70°), хвосты 1,33 л (30°);
    //          абсолютного спирта в сырце 4,00 л»
    Answer<> cuts = Answer<>::Hidden();
    // lblCutsDrink: «Из тела выйдет 8,00 л напитка 40° (добавить 3,54 л воды)»
    Answer<> drink = Answer<>::Hidden();
};

[[nodiscard]] CutsAnswers CutsAnswer(const CutsTexts& texts, std::string_view separator);

}  // namespace calculators
