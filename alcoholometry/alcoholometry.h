#pragma once

// Alcoholometry of ethanol-water mixtures by the international formula
// (OIML R 22): density from mass fraction and temperature, the strength by
// volume at 20 °C, the true strength from an alcoholometer's reading, and by
// mass balance the water for a dilution, the blend of two mixtures, the spirit
// that strengthens a mixture and the spirit and water that make up a volume.
// What boils is in equilibrium.h. Plain C++, nothing from the window.
//
// The formula holds from -20 °C to +40 °C and for strengths from 0 to 100 %;
// outside that everything here refuses rather than extrapolates.

namespace alcoholometry {

inline constexpr double kLowestCelsius = -20;
inline constexpr double kHighestCelsius = 40;
inline constexpr double kReferenceCelsius = 20;
// The cubic expansion of an alcoholometer's glass, per °C.
inline constexpr double kGlassExpansion = 25e-6;

enum class Refusal {
    None,
    StrengthOutOfRange,     // a strength below 0 % or above 100 % (also as a result)
    TemperatureOutOfRange,  // below -20 °C or above +40 °C; boiling, outside the range at the
                            // pressure
    PressureOutOfRange,     // a pressure outside the equilibrium's 600 to 800 mm Hg
    NotADilution,           // the wanted strength is not below the spirit's, or not above 0
    VolumeNotPositive,      // a volume not above 0
    TargetNotBetween,       // the wanted strength is not between the two mixed strengths
    SpiritTooWeak,          // the spirit is weaker than the wanted drink: water below zero
    ResultOutOfRange,       // a volume or a result beyond the range of a double
};

// A figure, or why there is none.
struct Figure {
    double value = 0;
    Refusal refusal = Refusal::None;

    [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
};

// Density in kg/m³ of a mixture with `massFraction` of ethanol (0 to 1) at
// `celsius`.
[[nodiscard]] Figure Density(double massFraction, double celsius);

// Mass fraction (0 to 1) of a mixture of `percentByVolume` at 20 °C, and back.
[[nodiscard]] Figure MassFraction(double percentByVolume);
[[nodiscard]] Figure PercentByVolume(double massFraction);

// Density at 20 °C of a mixture of `percentByVolume`.
[[nodiscard]] Figure DensityAt20(double percentByVolume);

// The strength by volume at 20 °C of a liquid in which an alcoholometer made
// for 20 °C reads `reading` % at `celsius`.
[[nodiscard]] Figure TrueStrength(double reading, double celsius);

// Bringing `spiritMl` of `spiritPercent` down to `targetPercent`, all at 20 °C:
// the alcohol's mass is kept, water makes up the rest of the mass.
struct Dilution {
    double waterMl = 0;  // water to add
    double drinkMl = 0;  // what results, smaller than the sum by the contraction
    Refusal refusal = Refusal::None;

    [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
};
[[nodiscard]] Dilution Dilute(double spiritMl, double spiritPercent, double targetPercent);

// For a bottle of `bottleMl` at `targetPercent`: the spirit of `spiritPercent`
// and the water that fill it, all at 20 °C.
struct Bottle {
    double spiritMl = 0;
    double waterMl = 0;
    Refusal refusal = Refusal::None;

    [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
};
[[nodiscard]] Bottle FillBottle(double bottleMl, double spiritPercent, double targetPercent);
// The same from the dilution of one millilitre of the spirit, for many bottles.
[[nodiscard]] Bottle FillBottle(double bottleMl, const Dilution& ofOneMl);

// What mixing `firstMl` of `firstPercent` with `secondMl` of `secondPercent`
// gives, all at 20 °C: the masses add, and so do the alcohol's; the volume is
// the mass over the blend's density, smaller than the sum by the contraction.
struct Blend {
    double volumeMl = 0;
    double percent = 0;
    Refusal refusal = Refusal::None;

    [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
};
[[nodiscard]] Blend BlendOf(double firstMl, double firstPercent, double secondMl,
                            double secondPercent);

// The spirit of `spiritPercent` that brings `mixtureMl` of `mixturePercent` to
// `targetPercent`, all at 20 °C, and what results. The target lies between the
// two strengths (either may be the stronger), or equals the mixture's own
// strength (nothing to add). The mass balance is solved in closed form, exact
// to the rounding of a double.
struct Strengthening {
    double spiritMl = 0;
    double resultMl = 0;
    Refusal refusal = Refusal::None;

    [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
};
[[nodiscard]] Strengthening Strengthen(double mixtureMl, double mixturePercent,
                                       double spiritPercent, double targetPercent);

// The spirit of `spiritPercent` and the water that make `drinkMl` at
// `targetPercent`, all at 20 °C. Unlike FillBottle it takes the edges: a target
// of 0 is all water, a target equal to the spirit's strength all spirit.
[[nodiscard]] Bottle MakeUp(double drinkMl, double spiritPercent, double targetPercent);

}  // namespace alcoholometry
