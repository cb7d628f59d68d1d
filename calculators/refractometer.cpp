#include "calculators/refractometer.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

#include <utility>

namespace calculators {

using namespace numeric;

namespace {

double CutToOneDecimal(double value) {
    return Mul(FixToInt(Mul(value, 10)), 0.1);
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
            captions.brix = TextFromNum(Mul(Sub(x, kScaleOriginX), kBrixPerTwip), separator);
            auto brix = [&] { return NumFromText(captions.brix, separator); };

            const double sugar = Sub(Add(Mul(brix(), 9.0044), Mul(Pow(brix(), 2), 0.0511)), 8.0607);
            captions.sugar = TextFromNum(CutToOneDecimal(sugar), separator);
            if (NumFromText(captions.sugar, separator) < 0) {
                captions.sugar = TextFromInt(0);
            }

            const double alcohol = Sub(Add(Mul(brix(), 3.5352), Sub(Mul(Pow(brix(), 3), 0.0089),
                                                                    Mul(Pow(brix(), 2), 0.182))),
                                       0.3668);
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
