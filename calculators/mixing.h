#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Mixing spirits: three blocks, each exact by the international formula at
// 20 °C. Every routine reads its boxes' texts strictly with the user's decimal
// separator. Its answer label shows a sentence with the figures (volumes in
// whole millilitres, strengths to one decimal) or, in the figures' place, a
// short reason why there are none; it hides when a box holds no number.

// «Смешиваем … мл спирта крепостью …° и … мл спирта крепостью …°»
struct BlendTexts {
    std::string firstMl;         // txtMixVol1
    std::string firstStrength;   // txtMixDegr1
    std::string secondMl;        // txtMixVol2
    std::string secondStrength;  // txtMixDegr2
};
// «Выйдет 1976 мл крепостью 68,8°»
[[nodiscard]] Answer<> BlendAnswer(const BlendTexts& texts, std::string_view separator);

// «Имеется … мл крепостью …°, добавляем спирт крепостью …° до крепости …°»
struct StrengtheningTexts {
    std::string mixtureMl;        // txtUpVol
    std::string mixtureStrength;  // txtUpDegr
    std::string spiritStrength;   // txtUpSpirit
    std::string targetStrength;   // txtUpTarget
};
// «Добавить 86 мл спирта, выйдет 1081 мл»
[[nodiscard]] Answer<> StrengtheningAnswer(const StrengtheningTexts& texts,
                                           std::string_view separator);

// «Нужно получить … мл крепостью …° из спирта крепостью …°»
struct MakingTexts {
    std::string drinkMl;         // txtMakeVol
    std::string targetStrength;  // txtMakeDegr
    std::string spiritStrength;  // txtMakeSpirit
};
// «Взять 292 мл спирта и 429 мл воды»
[[nodiscard]] Answer<> MakingAnswer(const MakingTexts& texts, std::string_view separator);

}  // namespace calculators
