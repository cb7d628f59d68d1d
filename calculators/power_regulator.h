#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Power regulator: the voltage reading that makes a resistive heater rated at
// 220 V give a wanted power, U = sqrt(220² / P × W).

inline constexpr double kMainsVolts = 220;

// Shows the reading's full text (the box keeps its first five characters), or
// keeps the last reading when it cannot be computed.
[[nodiscard]] Answer<> RegulatorReading(std::string_view ratedPowerText,
                                        std::string_view wantedPowerText,
                                        std::string_view separator);

// The scroll bar's new maximum for a rated power, or nothing to leave it alone:
// a text that reads as 0, is no number, lies outside the 16-bit range, or
// rounds to zero or below.
[[nodiscard]] std::optional<std::int16_t> ScrollMaxFor(std::string_view ratedPowerText,
                                                       std::string_view separator);

}  // namespace calculators
