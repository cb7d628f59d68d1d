#pragma once

#include "alcoholometry/alcoholometry.h"

// What boils in a still: the vapour–liquid equilibrium of ethanol and water by
// modified Raoult's law, y·P = x·γ·Psat for each of the two, with the vapour
// pressures of the pure liquids and the liquid's activity coefficients. Every
// routine here takes a pressure, so a still in the mountains is counted as
// exactly as one at sea level. Plain C++, nothing from the window.
//
// The model holds from 600 to 800 mm Hg (the weather and the altitudes people
// distil at: sea level to about 2000 m) and on the water side of the azeotrope,
// where every wash and raw spirit lies; outside that everything refuses.

namespace alcoholometry {

inline constexpr double kLowestMmHg = 600;
inline constexpr double kHighestMmHg = 800;

// Grams in a mole of each (IUPAC standard atomic weights).
inline constexpr double kEthanolGramsPerMole = 46.069;
inline constexpr double kWaterGramsPerMole = 18.015;

// The molar heats of vaporization at the normal boiling points, kJ/mol (CRC
// Handbook of Chemistry and Physics, «Enthalpy of vaporization»: ethanol 38,56
// at 78,29 °C, water 40,65 at 100 °C).
inline constexpr double kEthanolKjPerMole = 38.56;
inline constexpr double kWaterKjPerMole = 40.65;

// A mixture's molar heat of vaporization, kJ/mol, with `moleFraction` of its
// molecules ethanol's: the mole-weighted mean of the two, no heat of mixing.
[[nodiscard]] constexpr double MolarHeatOfVaporization(double moleFraction) {
    return moleFraction * kEthanolKjPerMole + (1 - moleFraction) * kWaterKjPerMole;
}

// The saturated vapour pressures, in mm Hg, of pure water and of pure ethanol
// at `celsius`.
[[nodiscard]] double WaterVapourMmHg(double celsius);
[[nodiscard]] double EthanolVapourMmHg(double celsius);

// The activity coefficients of ethanol and of water in a liquid whose mole
// fraction of ethanol is `moleFraction`, at `celsius`.
struct ActivityCoefficients {
    double ethanol = 1;
    double water = 1;
};
[[nodiscard]] ActivityCoefficients Activity(double moleFraction, double celsius);

// A boiling liquid and the vapour over it, in mole fractions of ethanol.
struct Equilibrium {
    double celsius = 0;
    double liquidMoleFraction = 0;
    double vapourMoleFraction = 0;
    Refusal refusal = Refusal::None;

    [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
};

// The bubble point: where a liquid of `liquidMoleFraction` (0 to 1) starts to
// boil under `mmHg`, and the vapour it gives. A run that steps through
// neighbouring liquids passes the last step's temperature as `nearCelsius`:
// the search then starts from a bracket of a quarter of a degree around it.
[[nodiscard]] Equilibrium BubblePoint(double liquidMoleFraction, double mmHg);
[[nodiscard]] Equilibrium BubblePoint(double liquidMoleFraction, double mmHg, double nearCelsius);

// The lowest and the highest temperatures at which ethanol and water boil
// together under `mmHg`: the azeotrope's (with its mole fraction) and pure
// water's.
struct BoilingRange {
    double azeotropeCelsius = 0;
    double azeotropeMoleFraction = 0;
    double waterCelsius = 0;
    Refusal refusal = Refusal::None;

    [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
};
[[nodiscard]] BoilingRange BoilingRangeAt(double mmHg);

// The liquid, on the water side of the azeotrope, that boils at `celsius`
// under `mmHg`, and the vapour over it: what a thermometer in the pot tells.
// A temperature outside the range at that pressure is refused
// (TemperatureOutOfRange), as is a pressure outside the model's.
[[nodiscard]] Equilibrium BoilingAt(double celsius, double mmHg);

// The mass fraction of ethanol in a mixture whose `moleFraction` (0 to 1) of
// molecules are ethanol's.
[[nodiscard]] Figure MassFractionOfMoles(double moleFraction);

// A mole fraction of ethanol as a strength by volume at 20 °C, and back,
// through the mass fraction and the densities of OIML R 22.
[[nodiscard]] Figure PercentByVolumeOfMoles(double moleFraction);
[[nodiscard]] Figure MoleFractionOfPercent(double percentByVolume);

}  // namespace alcoholometry
