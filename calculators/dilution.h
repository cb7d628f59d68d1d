#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Spirit dilution: a volume of spirit brought down to a lower strength.

struct DilutionTexts {
    std::string spiritMl;        // txtMlS
    std::string spiritStrength;  // txtDegrS
    std::string targetStrength;  // txtDegrR
};

// The two 16-bit fields the page keeps between runs.
struct DilutionFields {
    std::int16_t drinkMl = 0;
    std::int16_t waterMl = 0;
};

// One run of the page's routine: reads the texts, updates the fields, and says
// what becomes of the answer label. A box that holds no number hides the answer;
// a division by zero or a result beyond the 16-bit fields keeps it as it was.
[[nodiscard]] Answer<> DilutionAnswer(const DilutionTexts& texts, std::string_view separator,
                                      DilutionFields& fields);

}  // namespace calculators
