#pragma once

#include <array>

// Published measurements of boiling ethanol–water mixtures: the mole fractions
// of ethanol in the liquid and in its vapour, and the temperature. The
// equilibrium's parameters were fitted to the first set and are held against
// both by the tests and by docs/accuracy.md.

namespace alcoholometry {

struct PublishedRow {
    double liquid;  // mole fraction of ethanol in the boiling liquid
    double vapour;  // and in the vapour over it
    double celsius;
};

// Carey and Lewis, "Studies in distillation: liquid-vapor equilibria of ethyl
// alcohol-water mixtures", Ind. Eng. Chem. 24 (1932) 882, at 760 mm Hg: the
// rows from water to the azeotrope.
inline constexpr double kCareyAndLewisMmHg = 760;
inline constexpr std::array<PublishedRow, 14> kCareyAndLewis{{
    {0.0190, 0.1700, 95.5},
    {0.0721, 0.3891, 89.0},
    {0.0966, 0.4375, 86.7},
    {0.1238, 0.4704, 85.3},
    {0.1661, 0.5089, 84.1},
    {0.2337, 0.5445, 82.7},
    {0.2608, 0.5580, 82.3},
    {0.3273, 0.5826, 81.5},
    {0.3965, 0.6122, 80.7},
    {0.5079, 0.6564, 79.8},
    {0.5198, 0.6599, 79.7},
    {0.5732, 0.6841, 79.3},
    {0.6763, 0.7385, 78.74},
    {0.7472, 0.7815, 78.41},
}};

// Kirschbaum and Gerstner (1939), at 98,6586 kPa (740 mm Hg), as tabulated in
// the open data of the VLizard project (EtOH–H2O, 1939), temperatures
// converted from kelvin: an independent set, at another pressure.
inline constexpr double kKirschbaumAndGerstnerMmHg = 740;
inline constexpr std::array<PublishedRow, 18> kKirschbaumAndGerstner{{
    {0.005521689, 0.059848453, 370.82377 - 273.15},
    {0.013576588, 0.138879737, 368.873575 - 273.15},
    {0.023091001, 0.209186116, 366.873375 - 273.15},
    {0.034618501, 0.269147218, 364.92318 - 273.15},
    {0.051992735, 0.330508421, 362.523 - 273.15},
    {0.07905307, 0.401761933, 359.823 - 273.15},
    {0.107775107, 0.452702953, 358.073 - 273.15},
    {0.1291679, 0.479487617, 357.153 - 273.15},
    {0.157233963, 0.503867047, 356.223 - 273.15},
    {0.166428293, 0.515186965, 355.943 - 273.15},
    {0.198329383, 0.529329822, 355.273 - 273.15},
    {0.20849936, 0.530632695, 355.123 - 273.15},
    {0.317234633, 0.578132943, 353.653 - 273.15},
    {0.414312092, 0.617489791, 352.72304 - 273.15},
    {0.49032876, 0.646742508, 352.1231 - 273.15},
    {0.498906744, 0.654667798, 352.02311 - 273.15},
    {0.625820226, 0.712996552, 351.1232 - 273.15},
    {0.755196063, 0.786431104, 350.42327 - 273.15},
}};

}  // namespace alcoholometry
