#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Spirit yield from mash: maximal and satisfactory millilitres of absolute
// alcohol from a volume of mash (litres) at a sugar content (percent, Brix).

inline constexpr double kPercent = 0.01;
inline constexpr double kMaximalYieldMl = 623;
inline constexpr double kSatisfactoryYieldMl = 550;

// Always shows: the answer sentence, or the empty text when a box holds no
// number or the product leaves the range of a double.
[[nodiscard]] Answer<> MashYieldAnswer(std::string_view volumeText, std::string_view sugarText,
                                       std::string_view separator);

}  // namespace calculators
