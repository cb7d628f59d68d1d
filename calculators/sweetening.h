#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Juice sweetening: the syrup volume and the sugar in it that bring a juice to a
// must of a wanted volume and sugar content.

struct SweeteningTexts {
    std::string juiceMl;       // txtJuiceVol
    std::string juicePercent;  // txtJuicePerc
    std::string mustMl;        // txtMashVol
    std::string mustPercent;   // txtMashPerc
};

// Hides and beeps when an input is missing, zero or unusable; keeps the answer
// when the must wants less sugar or less volume than the juice has; else shows.
[[nodiscard]] Answer<> SweeteningAnswer(const SweeteningTexts& texts, std::string_view separator);

}  // namespace calculators
