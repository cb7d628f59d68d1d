#include "alcoholometry/alcoholometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace alcoholometry {

namespace {

// The coefficients of the density formula of OIML R 22, "International
// alcoholometric tables" (1975):
//   rho(p, t) = A1 + sum_{k=2..12} A_k p^(k-1) + sum_{k=1..6} B_k (t-20)^k
//               + sum_{i=1..5} sum_{k=1..m_i} C_ik p^k (t-20)^i
// with p the mass fraction of ethanol and t in °C; rho in kg/m³.
constexpr std::array<double, 12> kA{
    9.982012300e2, -1.929769495e2, 3.891238958e2, -1.668103923e3, 1.352215441e4, -8.829278388e4,
    3.062874042e5, -6.138381234e5, 7.470172998e5, -5.478461354e5, 2.234460334e5, -3.903285426e4,
};
constexpr std::array<double, 6> kB{
    -2.0618513e-1, -5.2682542e-3, 3.6130013e-5, -3.8957702e-7, 7.1693540e-9, -9.9739231e-11,
};
constexpr std::array<double, 11> kC1{
    1.693443461530087e-1, -1.046914743455169e1, 7.196353469546523e1, -7.047478054272792e2,
    3.924090430035045e3,  -1.210164659068747e4, 2.248646550400788e4, -2.605562982188164e4,
    1.852373922069467e4,  -7.420201433430137e3, 1.285617841998974e3,
};
constexpr std::array<double, 10> kC2{
    -1.193013005057010e-2, 2.517399633803461e-1, -2.170575700536993,   1.353034988843029e1,
    -5.029988758547014e1,  1.096355666577570e2,  -1.422753946421155e2, 1.080435942856230e2,
    -4.414153236817392e1,  7.442971530188783,
};
constexpr std::array<double, 9> kC3{
    -6.802995733503803e-4, 1.876837790289664e-2, -2.002561813734156e-1,
    1.022992966719220,     -2.895696483903638,   4.810060584300675,
    -4.672147440794683,    2.458043105903461,    -5.411227621436812e-1,
};
constexpr std::array<double, 4> kC4{
    4.075376675622027e-6,
    -8.763058573471110e-6,
    6.515031360099368e-6,
    -1.515784836987210e-6,
};
constexpr std::array<double, 2> kC5{-2.788074354782409e-8, 1.345612883493354e-8};

// sum_{k=1..n} c_k x^k
template <std::size_t N>
double PowerSeries(const std::array<double, N>& c, double x) {
    double sum = 0;
    for (std::size_t k = N; k > 0; --k) {
        sum = (sum + c[k - 1]) * x;
    }
    return sum;
}

// The formula itself, for arguments already checked.
double Rho(double p, double t) {
    const double dt = t - kReferenceCelsius;
    double rho = kA[0];
    double power = 1;
    for (std::size_t k = 1; k < kA.size(); ++k) {
        power *= p;
        rho += kA[k] * power;
    }
    rho += PowerSeries(kB, dt);
    double dtPower = 1;
    for (const double cross : {PowerSeries(kC1, p), PowerSeries(kC2, p), PowerSeries(kC3, p),
                               PowerSeries(kC4, p), PowerSeries(kC5, p)}) {
        dtPower *= dt;
        rho += cross * dtPower;
    }
    return rho;
}

bool InTemperatureRange(double celsius) {
    return celsius >= kLowestCelsius && celsius <= kHighestCelsius;
}

bool InStrengthRange(double percent) {
    return percent >= 0 && percent <= 100;
}

// The fraction by volume at 20 °C of a mixture of mass fraction p.
double VolumeFraction(double p) {
    return p * Rho(p, kReferenceCelsius) / Rho(1, kReferenceCelsius);
}

// The p in [0, 1] where an increasing `f` reaches `target`; the caller has
// checked that f(0) <= target <= f(1). Newton's steps, with a numerical slope,
// kept inside a shrinking bracket: a few evaluations where bisection alone
// would take fifty (each box edit asks for two of these).
template <class F>
double Solve(F f, double target, double guess) {
    double low = 0;
    double high = 1;
    double p = std::clamp(guess, low, high);
    for (int i = 0; i < 100; ++i) {
        const double miss = f(p) - target;
        if (miss == 0) {
            return p;
        }
        (miss < 0 ? low : high) = p;
        constexpr double kStep = 1e-7;
        const double q = p + kStep <= 1 ? p + kStep : p - kStep;
        const double slope = (f(q) - f(p)) / (q - p);
        double next = slope > 0 ? p - miss / slope : (low + high) / 2;
        if (!(next > low && next < high)) {
            next = (low + high) / 2;
        }
        if (std::fabs(next - p) < 1e-15 || high - low < 1e-15) {
            return next;
        }
        p = next;
    }
    return p;
}

Figure Refused(Refusal why) {
    return {0, why};
}

// Density at 20 °C in g/ml, so that millilitres times it give grams.
double GramsPerMl(double massFraction) {
    return Rho(massFraction, kReferenceCelsius) / 1000;
}

// Why a volume cannot be mixed, or None.
Refusal CheckVolume(double ml) {
    if (!(ml > 0)) {
        return Refusal::VolumeNotPositive;
    }
    return std::isfinite(ml) ? Refusal::None : Refusal::ResultOutOfRange;
}

// The first refusal of several checks, or None.
Refusal FirstOf(std::initializer_list<Refusal> checks) {
    for (const Refusal why : checks) {
        if (why != Refusal::None) {
            return why;
        }
    }
    return Refusal::None;
}

Refusal CheckStrength(double percent) {
    return InStrengthRange(percent) ? Refusal::None : Refusal::StrengthOutOfRange;
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

Figure Density(double massFraction, double celsius) {
    if (!(massFraction >= 0 && massFraction <= 1)) {
        return Refused(Refusal::StrengthOutOfRange);
    }
    if (!InTemperatureRange(celsius)) {
        return Refused(Refusal::TemperatureOutOfRange);
    }
    return {Rho(massFraction, celsius)};
}

Figure MassFraction(double percentByVolume) {
    if (!InStrengthRange(percentByVolume)) {
        return Refused(Refusal::StrengthOutOfRange);
    }
    // A volume fraction is close to its mass fraction: a good first guess.
    return {Solve(VolumeFraction, percentByVolume / 100, percentByVolume / 100)};
}

Figure PercentByVolume(double massFraction) {
    if (!(massFraction >= 0 && massFraction <= 1)) {
        return Refused(Refusal::StrengthOutOfRange);
    }
    return {100 * VolumeFraction(massFraction)};
}

Figure DensityAt20(double percentByVolume) {
    const Figure p = MassFraction(percentByVolume);
    if (!p.ok()) {
        return p;
    }
    return {Rho(p.value, kReferenceCelsius)};
}

Figure TrueStrength(double reading, double celsius) {
    if (!InTemperatureRange(celsius)) {
        return Refused(Refusal::TemperatureOutOfRange);
    }
    const Figure readingDensity = DensityAt20(reading);
    if (!readingDensity.ok()) {
        return readingDensity;
    }
    // The instrument sinks to the mark of `reading` where the liquid's density
    // at t equals the marked density over its own volume at t.
    const double density =
        readingDensity.value / (1 + kGlassExpansion * (celsius - kReferenceCelsius));
    // Density falls as the ethanol rises: solve -rho(p, t) = -density.
    const auto negativeRho = [celsius](double p) { return -Rho(p, celsius); };
    if (density > Rho(0, celsius) || density < Rho(1, celsius)) {
        return Refused(Refusal::StrengthOutOfRange);  // past pure water or pure ethanol
    }
    const double guess = MassFraction(std::clamp(reading, 0.0, 100.0)).value;
    return {100 * VolumeFraction(Solve(negativeRho, -density, guess))};
}

Dilution Dilute(double spiritMl, double spiritPercent, double targetPercent) {
    Dilution result;
    if (!InStrengthRange(spiritPercent) || !InStrengthRange(targetPercent)) {
        result.refusal = Refusal::StrengthOutOfRange;
        return result;
    }
    if (!(targetPercent > 0 && targetPercent < spiritPercent)) {
        result.refusal = Refusal::NotADilution;
        return result;
    }
    const double spiritFraction = MassFraction(spiritPercent).value;
    const double targetFraction = MassFraction(targetPercent).value;
    // Densities in g/ml, so masses come out in grams.
    const double spiritMass = spiritMl * Rho(spiritFraction, kReferenceCelsius) / 1000;
    const double drinkMass = spiritMass * spiritFraction / targetFraction;
    result.waterMl = (drinkMass - spiritMass) / (Rho(0, kReferenceCelsius) / 1000);
    result.drinkMl = drinkMass / (Rho(targetFraction, kReferenceCelsius) / 1000);
    return result;
}

Bottle FillBottle(double bottleMl, const Dilution& ofOneMl) {
    Bottle bottle;
    if (!ofOneMl.ok()) {
        bottle.refusal = ofOneMl.refusal;
        return bottle;
    }
    bottle.spiritMl = bottleMl / ofOneMl.drinkMl;
    bottle.waterMl = ofOneMl.waterMl * bottle.spiritMl;
    return bottle;
}

Bottle FillBottle(double bottleMl, double spiritPercent, double targetPercent) {
    return FillBottle(bottleMl, Dilute(1, spiritPercent, targetPercent));
}

Blend BlendOf(double firstMl, double firstPercent, double secondMl, double secondPercent) {
    Blend blend;
    blend.refusal = FirstOf({CheckStrength(firstPercent), CheckStrength(secondPercent),
                             CheckVolume(firstMl), CheckVolume(secondMl)});
    if (!blend.ok()) {
        return blend;
    }
    const double firstFraction = MassFraction(firstPercent).value;
    const double secondFraction = MassFraction(secondPercent).value;
    const double firstMass = firstMl * GramsPerMl(firstFraction);
    const double secondMass = secondMl * GramsPerMl(secondFraction);
    const double mass = firstMass + secondMass;
    // Equal strengths stay exactly that strength, whatever the rounding.
    const double fraction =
        firstPercent == secondPercent
            ? firstFraction
            : std::clamp((firstMass * firstFraction + secondMass * secondFraction) / mass, 0.0,
                         1.0);
    blend.percent = firstPercent == secondPercent ? firstPercent : PercentByVolume(fraction).value;
    blend.volumeMl = mass / GramsPerMl(fraction);
    if (!AllFinite({blend.volumeMl, blend.percent})) {
        return {0, 0, Refusal::ResultOutOfRange};
    }
    return blend;
}

Strengthening Strengthen(double mixtureMl, double mixturePercent, double spiritPercent,
                         double targetPercent) {
    Strengthening result;
    result.refusal = FirstOf({CheckStrength(mixturePercent), CheckStrength(spiritPercent),
                              CheckStrength(targetPercent), CheckVolume(mixtureMl)});
    if (!result.ok()) {
        return result;
    }
    if (targetPercent == mixturePercent) {
        result.resultMl = mixtureMl;
        return result;
    }
    const bool between = (mixturePercent < targetPercent && targetPercent < spiritPercent) ||
                         (spiritPercent < targetPercent && targetPercent < mixturePercent);
    if (!between) {
        result.refusal = Refusal::TargetNotBetween;
        return result;
    }
    const double mixtureFraction = MassFraction(mixturePercent).value;
    const double spiritFraction = MassFraction(spiritPercent).value;
    const double targetFraction = MassFraction(targetPercent).value;
    // The alcohol's mass balance: m p + x s = (m + x) q, so x = m (q - p) / (s - q).
    const double mixtureMass = mixtureMl * GramsPerMl(mixtureFraction);
    const double spiritMass =
        mixtureMass * ((targetFraction - mixtureFraction) / (spiritFraction - targetFraction));
    result.spiritMl = spiritMass / GramsPerMl(spiritFraction);
    result.resultMl = (mixtureMass + spiritMass) / GramsPerMl(targetFraction);
    if (!AllFinite({result.spiritMl, result.resultMl})) {
        return {0, 0, Refusal::ResultOutOfRange};
    }
    return result;
}

Bottle MakeUp(double drinkMl, double spiritPercent, double targetPercent) {
    Bottle bottle;
    bottle.refusal =
        FirstOf({CheckStrength(targetPercent), CheckStrength(spiritPercent), CheckVolume(drinkMl)});
    if (!bottle.ok()) {
        return bottle;
    }
    if (targetPercent > spiritPercent) {
        bottle.refusal = Refusal::SpiritTooWeak;
        return bottle;
    }
    const double spiritFraction = MassFraction(spiritPercent).value;
    const double targetFraction = MassFraction(targetPercent).value;
    // The alcohol all comes from the spirit; the share is 1 exactly for equal
    // strengths and 0 for a target of 0 (also from a spirit of 0). The volumes
    // scale the drink's by ratios, so that those edges come out exact.
    const double spiritShare = targetFraction == 0 ? 0 : targetFraction / spiritFraction;
    const double drinkDensity = GramsPerMl(targetFraction);
    bottle.spiritMl = drinkMl * (drinkDensity * spiritShare / GramsPerMl(spiritFraction));
    bottle.waterMl = drinkMl * (drinkDensity * (1 - spiritShare) / GramsPerMl(0));
    if (!AllFinite({bottle.spiritMl, bottle.waterMl})) {
        return {0, 0, Refusal::ResultOutOfRange};
    }
    return bottle;
}

}  // namespace alcoholometry
