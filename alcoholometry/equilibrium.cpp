#include "alcoholometry/equilibrium.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace alcoholometry {

namespace {

constexpr double kZeroCelsiusInKelvin = 273.15;
constexpr double kMmHgPerMegapascal = 1e6 / 133.322368;
constexpr double kMmHgPerKilopascal = 1e3 / 133.322368;

// Pure water's saturation pressure by the IAPWS Industrial Formulation 1997
// (IAPWS R7-97, 2012 revision, region 4, equation 30 with table 34): the steam
// tables themselves, within 0,01 °C of their boiling points.
constexpr std::array<double, 10> kWaterN{
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849,   0.65017534844798e3,
};

double WaterMmHgAtKelvin(double kelvin) {
    const auto& n = kWaterN;
    const double theta = kelvin + n[8] / (kelvin - n[9]);
    const double a = theta * theta + n[0] * theta + n[1];
    const double b = n[2] * theta * theta + n[3] * theta + n[4];
    const double c = n[5] * theta * theta + n[6] * theta + n[7];
    const double root = 2 * c / (-b + std::sqrt(b * b - 4 * a * c));
    const double squared = root * root;
    return squared * squared * kMmHgPerMegapascal;
}

// Pure ethanol's vapour pressure by the Wagner equation (the 2,5–5 form) with
// the constants of Poling, Prausnitz and O'Connell, "The Properties of Gases
// and Liquids", 5th ed. (2001), appendix A; it boils at 78,29 °C at 760 mm Hg.
constexpr double kEthanolCriticalKelvin = 513.92;
constexpr double kEthanolCriticalKilopascal = 6132;
constexpr std::array<double, 4> kEthanolWagner{-8.68587, 1.17831, -4.8762, 1.588};

double EthanolMmHgAtKelvin(double kelvin) {
    const double reduced = kelvin / kEthanolCriticalKelvin;
    const double tau = 1 - reduced;
    const auto& w = kEthanolWagner;
    // τ^1,5, τ^2,5 and τ^5 by products: pow is the costliest step of a search.
    const double root = std::sqrt(tau);
    const double squared = tau * tau;
    const double sum =
        w[0] * tau + w[1] * tau * root + w[2] * squared * root + w[3] * squared * squared * tau;
    return kEthanolCriticalKilopascal * std::exp(sum / reduced) * kMmHgPerKilopascal;
}

// The activity coefficients by the NRTL equation of Renon and Prausnitz
// (AIChE J. 14 (1968) 135), τ12 = A12/T, τ21 = A21/T, with A in kelvin, the
// form of the DECHEMA sets. Its three parameters were fitted (least squares,
// then minimax) to the rows of Carey and Lewis at 760 mm Hg (Ind. Eng. Chem.
// 24 (1932) 882, published_equilibrium.h): the liquid that boils at each row's
// temperature and the vapour over each row's liquid. The textbook set
// (τ12 = −0,801 + 246,2/T, τ21 = 3,458 − 586,1/T, α = 0,3) misses those rows
// by up to 3,9 % vol; this one by 1,1 at most, and within 1,0 for a reading
// within the last published digit of each row's temperature.
// docs/accuracy.md lists every residual.
struct Nrtl {
    double a12, b12;  // ethanol in water: τ12 = a12 + b12/T
    double a21, b21;  // water in ethanol: τ21 = a21 + b21/T
    double alpha;     // the non-randomness
};
constexpr Nrtl kNrtl{0, 16.7693, 0, 583.519, 0.384233};

ActivityCoefficients NrtlAt(double x1, double kelvin) {
    const double x2 = 1 - x1;
    const double tau12 = kNrtl.a12 + kNrtl.b12 / kelvin;
    const double tau21 = kNrtl.a21 + kNrtl.b21 / kelvin;
    const double g12 = std::exp(-kNrtl.alpha * tau12);
    const double g21 = std::exp(-kNrtl.alpha * tau21);
    const double d1 = x1 + x2 * g21;
    const double d2 = x2 + x1 * g12;
    const double ln1 = x2 * x2 * (tau21 * (g21 / d1) * (g21 / d1) + tau12 * g12 / (d2 * d2));
    const double ln2 = x1 * x1 * (tau12 * (g12 / d2) * (g12 / d2) + tau21 * g21 / (d1 * d1));
    return {std::exp(ln1), std::exp(ln2)};
}

// Ethanol's and water's partial pressures over a liquid of `x` at `kelvin`.
struct Partials {
    double ethanol;
    double water;
    [[nodiscard]] double total() const { return ethanol + water; }
};
Partials PartialsAt(double x, double kelvin) {
    const ActivityCoefficients gamma = NrtlAt(x, kelvin);
    return {x * gamma.ethanol * EthanolMmHgAtKelvin(kelvin),
            (1 - x) * gamma.water * WaterMmHgAtKelvin(kelvin)};
}

// The root of an increasing `f` between `low` and `high`, where f(low) <= 0
// <= f(high): regula falsi with the Illinois step, falling back on bisection,
// and never more than a hundred evaluations, whatever `f` does.
template <class F>
double IncreasingRoot(F f, double low, double high, double tolerance) {
    double fLow = f(low);
    double fHigh = f(high);
    int side = 0;
    for (int i = 0; i < 100 && high - low > tolerance; ++i) {
        double next = fHigh != fLow ? low - fLow * (high - low) / (fHigh - fLow) : (low + high) / 2;
        if (!(next > low && next < high)) {
            next = (low + high) / 2;
        }
        const double value = f(next);
        if (value == 0) {
            return next;
        }
        if (value < 0) {
            low = next;
            fLow = value;
            if (side == -1) {
                fHigh /= 2;
            }
            side = -1;
        } else {
            high = next;
            fHigh = value;
            if (side == 1) {
                fLow /= 2;
            }
            side = 1;
        }
    }
    return (low + high) / 2;
}

// Where a unimodal `f` is largest in [low, high]: golden-section search, a
// fixed number of steps.
template <class F>
double Largest(F f, double low, double high) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double fa = f(a);
    double fb = f(b);
    for (int i = 0; i < 60; ++i) {
        if (fa < fb) {
            low = a;
            a = b;
            fa = fb;
            b = low + ratio * (high - low);
            fb = f(b);
        } else {
            high = b;
            b = a;
            fb = fa;
            a = high - ratio * (high - low);
            fa = f(a);
        }
    }
    return (low + high) / 2;
}

bool InPressureRange(double mmHg) {
    return mmHg >= kLowestMmHg && mmHg <= kHighestMmHg;
}

// The temperatures every search stays within: below the azeotrope at the
// lowest pressure, above water at the highest.
constexpr double kColdestKelvin = 60 + kZeroCelsiusInKelvin;
constexpr double kHottestKelvin = 110 + kZeroCelsiusInKelvin;
constexpr double kKelvinTolerance = 1e-9;

// The bubble point's temperature in K of a liquid of `x` under `mmHg`,
// searched first within a degree of `nearKelvin` when that brackets it.
double BubbleKelvin(double x, double mmHg, double nearKelvin) {
    const auto miss = [x, mmHg](double k) { return PartialsAt(x, k).total() - mmHg; };
    constexpr double kNear = 0.25;
    const double low = std::max(kColdestKelvin, nearKelvin - kNear);
    const double high = std::min(kHottestKelvin, nearKelvin + kNear);
    if (low < high && miss(low) <= 0 && miss(high) >= 0) {
        return IncreasingRoot(miss, low, high, kKelvinTolerance);
    }
    return IncreasingRoot(miss, kColdestKelvin, kHottestKelvin, kKelvinTolerance);
}

// The liquid, from water up to the azeotrope, that boils at `kelvin`: the
// total pressure over a liquid at a fixed temperature peaks at the azeotrope.
// Nothing when no liquid boils there under `mmHg`.
struct Liquid {
    double x = 0;
    bool boils = false;
};
Liquid LiquidBoilingAt(double kelvin, double mmHg) {
    const auto total = [kelvin](double x) { return PartialsAt(x, kelvin).total(); };
    if (WaterMmHgAtKelvin(kelvin) > mmHg) {
        return {};
    }
    // The azeotrope lies above a mole fraction of 0,5 at every pressure the
    // model takes, so where half-and-half already boils the liquid lies below
    // it, and the search for the peak is spared.
    constexpr double kBelowTheAzeotrope = 0.5;
    double top = kBelowTheAzeotrope;
    if (total(top) < mmHg) {
        top = Largest(total, kBelowTheAzeotrope, 1);
        if (total(top) < mmHg) {
            return {};
        }
    }
    return {IncreasingRoot([&total, mmHg](double x) { return total(x) - mmHg; }, 0, top, 1e-13),
            true};
}

}  // namespace

double WaterVapourMmHg(double celsius) {
    return WaterMmHgAtKelvin(celsius + kZeroCelsiusInKelvin);
}

double EthanolVapourMmHg(double celsius) {
    return EthanolMmHgAtKelvin(celsius + kZeroCelsiusInKelvin);
}

ActivityCoefficients Activity(double moleFraction, double celsius) {
    return NrtlAt(moleFraction, celsius + kZeroCelsiusInKelvin);
}

Equilibrium BubblePoint(double liquidMoleFraction, double mmHg) {
    return BubblePoint(liquidMoleFraction, mmHg, kColdestKelvin - kZeroCelsiusInKelvin);
}

Equilibrium BubblePoint(double liquidMoleFraction, double mmHg, double nearCelsius) {
    if (!InPressureRange(mmHg)) {
        return {0, 0, 0, Refusal::PressureOutOfRange};
    }
    if (!(liquidMoleFraction >= 0 && liquidMoleFraction <= 1)) {
        return {0, 0, 0, Refusal::StrengthOutOfRange};
    }
    const double kelvin =
        BubbleKelvin(liquidMoleFraction, mmHg, nearCelsius + kZeroCelsiusInKelvin);
    const Partials partials = PartialsAt(liquidMoleFraction, kelvin);
    return {kelvin - kZeroCelsiusInKelvin, liquidMoleFraction, partials.ethanol / partials.total()};
}

BoilingRange BoilingRangeAt(double mmHg) {
    if (!InPressureRange(mmHg)) {
        return {0, 0, 0, Refusal::PressureOutOfRange};
    }
    const double water = IncreasingRoot([mmHg](double k) { return WaterMmHgAtKelvin(k) - mmHg; },
                                        kColdestKelvin, kHottestKelvin, kKelvinTolerance);
    // The azeotrope boils lowest of all: the temperature at which the highest
    // pressure over any liquid is just the pressure given.
    const auto highest = [](double kelvin) {
        const auto total = [kelvin](double x) { return PartialsAt(x, kelvin).total(); };
        return total(Largest(total, 0.5, 1));
    };
    const double azeotrope =
        IncreasingRoot([&highest, mmHg](double k) { return highest(k) - mmHg; }, kColdestKelvin,
                       water, kKelvinTolerance);
    const auto total = [azeotrope](double x) { return PartialsAt(x, azeotrope).total(); };
    return {azeotrope - kZeroCelsiusInKelvin, Largest(total, 0.5, 1), water - kZeroCelsiusInKelvin};
}

Equilibrium BoilingAt(double celsius, double mmHg) {
    if (!InPressureRange(mmHg)) {
        return {0, 0, 0, Refusal::PressureOutOfRange};
    }
    const double kelvin = celsius + kZeroCelsiusInKelvin;
    if (!(kelvin >= kColdestKelvin && kelvin <= kHottestKelvin)) {
        return {0, 0, 0, Refusal::TemperatureOutOfRange};
    }
    const Liquid liquid = LiquidBoilingAt(kelvin, mmHg);
    if (!liquid.boils) {
        return {0, 0, 0, Refusal::TemperatureOutOfRange};
    }
    const Partials partials = PartialsAt(liquid.x, kelvin);
    return {celsius, liquid.x, partials.ethanol / partials.total()};
}

Figure MassFractionOfMoles(double moleFraction) {
    if (!(moleFraction >= 0 && moleFraction <= 1)) {
        return {0, Refusal::StrengthOutOfRange};
    }
    const double ethanol = moleFraction * kEthanolGramsPerMole;
    return {ethanol / (ethanol + (1 - moleFraction) * kWaterGramsPerMole)};
}

Figure PercentByVolumeOfMoles(double moleFraction) {
    const Figure mass = MassFractionOfMoles(moleFraction);
    return mass.ok() ? PercentByVolume(mass.value) : mass;
}

Figure MoleFractionOfPercent(double percentByVolume) {
    const Figure mass = MassFraction(percentByVolume);
    if (!mass.ok()) {
        return mass;
    }
    const double ethanol = mass.value / kEthanolGramsPerMole;
    return {ethanol / (ethanol + (1 - mass.value) / kWaterGramsPerMole)};
}

}  // namespace alcoholometry
