#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "alcoholometry/alcoholometry.h"
#include "calculators/answer.h"

namespace calculators {

// A pot still's run: a simple (Rayleigh) distillation over one equilibrium
// stage at 760 mm Hg. The heater's useful power boils the pot's liquid away as
// vapour in equilibrium with it, at the mixture's heat of vaporization; the
// spout gives that vapour condensed. The liquid's own heating, as the pot
// warms from one bubble point to the next, is left out: it takes under 2 % of
// the heat of a run.

// Where the run stands at one moment: what has run from the spout, the time
// since the first drops, the strength at the spout and the pot's temperature.
struct RunPoint {
    double collectedLitres = 0;
    double minutes = 0;
    double spoutPercent = 0;  // % vol at 20 °C
    double potCelsius = 0;
};

// The run's figures, from the numbers of the boxes.
struct PotStillRun {
    RunPoint start;
    double startLitresPerHour = 0;  // the spout's output at the start, at its strength
    RunPoint stop;
    double collectedPercent = 0;        // the jar's average strength, % vol at 20 °C
    double alcoholCollectedLitres = 0;  // absolute alcohol in the jar
    double alcoholLeftLitres = 0;       // absolute alcohol left in the pot
    double startAlcoholLitres = 0;      // absolute alcohol in the pot at the start
    // The run from the first drops to the stop, the first point the start and
    // the last the stop, for the chart; kChartPoints of them.
    std::vector<RunPoint> chart;
    // The spout's strength at the start is no higher than the stop strength:
    // the run stops at once, and `stop` is the start.
    bool stopsAtOnce = false;
    alcoholometry::Refusal refusal = alcoholometry::Refusal::None;

    [[nodiscard]] bool ok() const { return refusal == alcoholometry::Refusal::None; }
};

inline constexpr int kChartPoints = 61;
// The run is integrated in this many equal steps of the logarithm of the pot's
// mole fraction of ethanol, whatever the input.
inline constexpr int kRunSteps = 60;
// The pressure the run is counted at: a pot still's, open to the air.
inline constexpr double kRunMmHg = 760;

// The run of `litres` of `percent` (% vol at 20 °C, below the azeotrope's) on
// `usefulWatts` of heat, until the spout falls to `stopPercent`.
[[nodiscard]] PotStillRun RunPotStill(double litres, double percent, double usefulWatts,
                                      double stopPercent);

// The strength of the azeotrope at kRunMmHg, % vol at 20 °C: no pot runs a
// liquid this strong or stronger.
[[nodiscard]] double AzeotropePercent();

// «В кубе … л браги крепостью … % об., ТЭН … Вт, КПД … %»
// «Отбирать, пока на выходе не станет … % об.»
struct PotStillTexts {
    std::string litres;       // txtRunVol
    std::string percent;      // txtRunDegr
    std::string heaterWatts;  // txtRunPower
    std::string efficiency;   // txtRunEff
    std::string stopPercent;  // txtRunStop
};

// Both answers read every box but the stop strength, which only the stop's
// answer reads: a stop strength that is no number, past its range or above
// the first drops' strength refuses in the stop's answer and leaves the
// start's shown. Any other box refuses in the start's answer (ReasonInFirst).
struct PotStillAnswers {
    // lblRunStart: «Первые капли — около 53,2 % об., 3,52 л/ч; в кубе 93,1 °C»
    Answer<> start = Answer<>::Hidden();
    // lblRunEnd: «За 1 ч 36 мин, до 99,1 °C в кубе: в банку 8,61 л по
    // 32,4 % об. (2,79 л спирта, 93 %); в кубе останется 213 мл спирта (7 %)»
    Answer<> end = Answer<>::Hidden();
    // The run for the chart, when the stop's answer is shown; else empty.
    std::vector<RunPoint> chart = {};
    // The chart as a screen reader says it: «В начале 53,2 % об. на выходе,
    // в кубе 93,1 °C; собрав 4,31 л — 40,6 % об., 97,3 °C; на остановке,
    // собрав 8,61 л — 10 % об., 99,1 °C»; empty with no chart.
    std::string chartText = {};
};

[[nodiscard]] PotStillAnswers PotStillAnswer(const PotStillTexts& texts,
                                             std::string_view separator);

}  // namespace calculators
