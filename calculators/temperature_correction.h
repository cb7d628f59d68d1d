#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Temperature correction of a hydrometer reading: strength × (T × slope + base),
// with slope and base chosen by the band of the reading.

struct CorrectionBand {
    double slope;
    double base;
};

inline constexpr CorrectionBand kBandBelow61{-0.004, 1.08};
inline constexpr CorrectionBand kBand61To85{-0.0032, 1.0657};
inline constexpr CorrectionBand kBandAbove85{-0.0027, 1.0543};
inline constexpr double kHighestStrength = 97;

inline constexpr const char* kImpossibleStrengthWarning =
    "Крепость напитка такой не бывает, проверьте еще раз.";

[[nodiscard]] const CorrectionBand& BandFor(double strength);

// Always shows: the sentence, the warning for a truncated result above 97, or
// the empty text when a box holds no number or the arithmetic fails.
[[nodiscard]] Answer<> CorrectionAnswer(std::string_view strengthText,
                                        std::string_view temperatureText,
                                        std::string_view separator);

}  // namespace calculators
