#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calculators {

// Refractometer: a Brix scale read at the pointer's x (twips, in the tab
// control's coordinates), with sugar (g/l) and alcohol (°) derived from Brix.

inline constexpr double kScaleOriginX = 1348;  // Brix 0
inline constexpr double kTickSpacing = 1000;   // one tick every 5 Brix
inline constexpr int kTickCount = 11;
inline constexpr double kBrixPerTwip = 0.005;
inline constexpr double kScaleRegionTop = 3800;
inline constexpr double kHighestAlcohol = 97;

struct RefractometerCaptions {
    std::string brix;
    std::string sugar;
    std::string alcohol;
};

// Strictly right of the scale origin and strictly below the region top; no
// upper bound on either.
[[nodiscard]] bool InScaleRegion(float x, float y);

// The slider's left edge that centres it on the pointer.
[[nodiscard]] float SliderLeft(float x, float sliderWidth);

// The three tile captions for a pointer at x. Brix is written in full and read
// back from its caption for both formulas; sugar and alcohol keep one decimal,
// cut toward zero, with negatives shown as 0 and alcohol above 97 as 97. Nothing
// when a step fails, which positions within the tab control never make happen:
// the tiles then keep the last reading.
[[nodiscard]] std::optional<RefractometerCaptions> ReadScale(float x, std::string_view separator);

}  // namespace calculators
