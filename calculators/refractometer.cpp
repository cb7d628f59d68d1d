#include "calculators/refractometer.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

#include <utility>

namespace calculators {

using namespace numeric;

namespace {

double CutToOneDecimal(Checked value) {
    return (Checked(FixToInt((value * 10).value())) * 0.1).value();
}

}  // namespace

bool InScaleRegion(float x, float y) {
    return y > kScaleRegionTop && x > kScaleOriginX;
}

float SliderLeft(float x, float sliderWidth) {
    return x - 0.5f * sliderWidth;
}

std::optional<RefractometerCaptions> ReadScale(float x, std::string_view separator) {
    std::optional<RefractometerCaptions> reading;
    WithErrorTrap(
        [&] {
            RefractometerCaptions captions;
            captions.brix =
                TextFromNum(((Checked(x) - kScaleOriginX) * kBrixPerTwip).value(), separator);
            // Brix is read back from its caption at every use.
            auto brix = [&] { return Checked(NumFromText(captions.brix, separator)); };

            const Checked sugar = 9.0044 * brix() + 0.0511 * Pow(brix(), 2) - 8.0607;
            captions.sugar = TextFromNum(CutToOneDecimal(sugar), separator);
            if (NumFromText(captions.sugar, separator) < 0) {
                captions.sugar = TextFromInt(0);
            }

            const Checked alcohol =
                3.5352 * brix() + (0.0089 * Pow(brix(), 3) - 0.182 * Pow(brix(), 2)) - 0.3668;
            captions.alcohol = TextFromNum(CutToOneDecimal(alcohol), separator);
            if (NumFromText(captions.alcohol, separator) < 0) {
                captions.alcohol = TextFromInt(0);
            }
            if (NumFromText(captions.alcohol, separator) > kHighestAlcohol) {
                captions.alcohol = TextFromInt(static_cast<std::int16_t>(kHighestAlcohol));
            }
            reading = std::move(captions);
        },
        [](ErrorNumber) {});
    return reading;
}

}  // namespace calculators
