#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Cutting a raw spirit into heads, hearts and tails, and bringing the hearts
// down to a drink. The routine reads its boxes' texts strictly with the user's
// decimal separator. A box without a number hides both answers; input the
// formula refuses shows its reason in the first answer and hides the second.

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
    // lblCuts: «Абсолютного спирта 4,00 л: головы 500 мл, тело 4,57 л, хвосты 1,33 л»
    Answer<> cuts = Answer<>::Hidden();
    // lblCutsDrink: «Из тела выйдет 8,00 л напитка 40° (добавить 3,54 л воды)»
    Answer<> drink = Answer<>::Hidden();
};

[[nodiscard]] CutsAnswers CutsAnswer(const CutsTexts& texts, std::string_view separator);

}  // namespace calculators
