#pragma once

#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// The strength of a fermented wash, from a refractometer read before and after
// fermentation (the reading after is skewed by the alcohol, and Terrill's fit
// undoes it, for worts of up to 25 % Brix) or from a gravity hydrometer's
// relative densities. Each block's routine reads its boxes' texts strictly
// with the user's decimal separator: while a box is empty its answer hides; a
// box that is no number or lies past its range, and input the formula
// refuses, show their reason.

// «Рефрактометр до брожения … % Brix, после … % Brix, поправка на сусло …»
struct RefractometerTexts {
    std::string brixBefore;  // txtBrixBefore
    std::string brixAfter;   // txtBrixAfter
    std::string wortFactor;  // txtWortFactor
};
// lblRefracto: «Плотность до брожения 1,0796, после 1,0114; крепость браги 9,5 % об.»
[[nodiscard]] Answer<> RefractometerStrengthAnswer(const RefractometerTexts& texts,
                                                   std::string_view separator);

// «Ареометр (плотность) до брожения …, после …»
struct HydrometerTexts {
    std::string gravityBefore;  // txtGravityBefore
    std::string gravityAfter;   // txtGravityAfter
};
// lblHydro: «Крепость браги 9,7 % об.»
[[nodiscard]] Answer<> HydrometerStrengthAnswer(const HydrometerTexts& texts,
                                                std::string_view separator);

}  // namespace calculators
