#include "calculators/pot_still.h"

#include <algorithm>
#include <cmath>

#include "alcoholometry/equilibrium.h"
#include "calculators/reading.h"
#include "calculators/wording.h"

namespace calculators {

namespace {

using alcoholometry::Refusal;

using alcoholometry::kEthanolGramsPerMole;
using alcoholometry::kWaterGramsPerMole;
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
constexpr double kGramsPerKg = 1000;
constexpr double kJoulesPerKj = 1000;
constexpr int kStopSearchTries = 100;

// The boxes as the sentences name them, and their ranges: a home still's pot
// up to a thousand litres, a wash or raw spirit (the azeotrope is refused
// apart, with its reason), a heater of 100 W to 100 kW, and a stop strength of
// at least 0,1 % vol, where a pot's alcohol is practically all run out.
constexpr BoxRange kLitres{"объём в кубе", 0, 1000, Unit::Litres, true};
constexpr BoxRange kPercent{"крепость в кубе", 0, 100, Unit::PercentByVolume, true};
constexpr BoxRange kHeaterWatts{"мощность ТЭНа", 100, 100000, Unit::Watts};
constexpr BoxRange kEfficiency{"КПД", 1, 100, Unit::Percent};
constexpr BoxRange kStopPercent{"крепость остановки", 0.1, 100, Unit::PercentByVolume};

// The pot's liquid at one node of the run.
struct Node {
    double x = 0;           // mole fraction of ethanol in the pot
    double y = 0;           // and in the vapour over it
    double celsius = 0;     // the pot's temperature
    double moles = 0;       // moles in the pot
    double kilojoules = 0;  // heat taken since the first drops
};

// Litres of absolute alcohol in `ethanolMoles`, at 20 °C.
double AlcoholLitres(double ethanolMoles, double ethanolKgPerLitre) {
    return ethanolMoles * kEthanolGramsPerMole / kGramsPerKg / ethanolKgPerLitre;
}

}  // namespace

double AzeotropePercent() {
    // A constant of the model, searched for once.
    static const double percent = alcoholometry::PercentByVolumeOfMoles(
                                      alcoholometry::BoilingRangeAt(kRunMmHg).azeotropeMoleFraction)
                                      .value;
    return percent;
}

PotStillRun RunPotStill(double litres, double percent, double usefulWatts, double stopPercent) {
    PotStillRun run;
    const alcoholometry::Figure ethanolDensity = alcoholometry::Density(1, 20);
    const alcoholometry::Figure massFraction = alcoholometry::MassFraction(percent);
    if (!ethanolDensity.ok() || !massFraction.ok() || !(massFraction.value > 0) ||
        !(percent < AzeotropePercent()) || !(litres > 0) || !(usefulWatts > 0)) {
        run.refusal = Refusal::StrengthOutOfRange;
        return run;
    }
    const double ethanolKgPerLitre = ethanolDensity.value / kGramsPerKg;
    // The pot's ethanol and water, in moles.
    run.startAlcoholLitres = litres * percent / 100;
    const double ethanolKg = run.startAlcoholLitres * ethanolKgPerLitre;
    const double waterKg = ethanolKg * (1 - massFraction.value) / massFraction.value;
    const double ethanolMoles = ethanolKg * kGramsPerKg / kEthanolGramsPerMole;
    const double startMoles = ethanolMoles + waterKg * kGramsPerKg / kWaterGramsPerMole;
    const double x0 = ethanolMoles / startMoles;

    const auto spout = [](double y) { return alcoholometry::PercentByVolumeOfMoles(y).value; };
    const alcoholometry::Equilibrium first = alcoholometry::BubblePoint(x0, kRunMmHg);
    if (!first.ok() || !(first.vapourMoleFraction > x0)) {
        run.refusal = Refusal::StrengthOutOfRange;
        return run;
    }
    run.start = {0, 0, spout(first.vapourMoleFraction), first.celsius};
    {
        const double y = first.vapourMoleFraction;
        const double molesPerSecond =
            usefulWatts / (alcoholometry::MolarHeatOfVaporization(y) * kJoulesPerKj);
        run.startLitresPerHour = AlcoholLitres(molesPerSecond * y, ethanolKgPerLitre) /
                                 (run.start.spoutPercent / 100) * kSecondsPerHour;
    }
    if (!(run.start.spoutPercent > stopPercent)) {
        run.stopsAtOnce = true;
        run.stop = run.start;
        run.alcoholLeftLitres = run.startAlcoholLitres;
        run.chart = {run.start};
        return run;
    }

    // The pot's liquid whose vapour is of the stop strength: the spout weakens
    // as the pot does. Regula falsi with the Illinois step between water and
    // the starting liquid, a bounded number of tries.
    double weak = 0;
    double strong = x0;
    double near = first.celsius;
    const auto miss = [&](double x) {
        const alcoholometry::Equilibrium e = alcoholometry::BubblePoint(x, kRunMmHg, near);
        near = e.ok() ? e.celsius : near;
        return e.ok() ? spout(e.vapourMoleFraction) - stopPercent : -stopPercent;
    };
    double weakMiss = -stopPercent;
    double strongMiss = spout(first.vapourMoleFraction) - stopPercent;
    int side = 0;
    for (int i = 0; i < kStopSearchTries && strong - weak > 1e-12 * x0; ++i) {
        double next = weak - weakMiss * (strong - weak) / (strongMiss - weakMiss);
        if (!(next > weak && next < strong)) {
            next = (weak + strong) / 2;
        }
        const double m = miss(next);
        if (m > 0) {
            strong = next;
            strongMiss = m;
            weakMiss /= side == 1 ? 2 : 1;
            side = 1;
        } else {
            weak = next;
            weakMiss = m;
            strongMiss /= side == -1 ? 2 : 1;
            side = -1;
        }
    }
    const double xStop = std::max(strong, x0 * 1e-12);

    // Rayleigh's equation, d ln(moles) = dx / (y − x), in equal steps of
    // u = ln x, so that the weak end is stepped as finely as the strong:
    // d ln(moles) / du = x / (y − x). The heat of each step is the vapour's
    // moles at its heat of vaporization, the trapezoid's mean of both ends.
    const double u0 = std::log(x0);
    const double step = (std::log(xStop) - u0) / kRunSteps;
    Node node{x0, first.vapourMoleFraction, first.celsius, startMoles, 0};
    double slope = x0 / (node.y - x0);
    std::vector<Node> nodes;
    nodes.reserve(kRunSteps + 1);
    nodes.push_back(node);
    for (int i = 1; i <= kRunSteps; ++i) {
        const double x = i == kRunSteps ? xStop : std::exp(u0 + step * i);
        const alcoholometry::Equilibrium e = alcoholometry::BubblePoint(x, kRunMmHg, node.celsius);
        if (!e.ok() || !(e.vapourMoleFraction > x)) {
            run.refusal = Refusal::StrengthOutOfRange;
            return run;
        }
        const double nextSlope = x / (e.vapourMoleFraction - x);
        const double moles = node.moles * std::exp((slope + nextSlope) / 2 * step);
        const double kilojoules =
            node.kilojoules + (alcoholometry::MolarHeatOfVaporization(node.y) +
                               alcoholometry::MolarHeatOfVaporization(e.vapourMoleFraction)) /
                                  2 * (node.moles - moles);
        node = {x, e.vapourMoleFraction, e.celsius, moles, kilojoules};
        slope = nextSlope;
        nodes.push_back(node);
    }

    // What has run from the spout by a node: its volume at 20 °C, from its
    // absolute alcohol and its strength.
    const auto pointAt = [&](const Node& n) {
        const double ethanolOut = ethanolMoles - n.x * n.moles;
        const double waterOut = (startMoles - n.moles) - ethanolOut;
        const double alcohol = AlcoholLitres(ethanolOut, ethanolKgPerLitre);
        const double outMassFraction =
            ethanolOut * kEthanolGramsPerMole /
            (ethanolOut * kEthanolGramsPerMole + waterOut * kWaterGramsPerMole);
        const alcoholometry::Figure strength = alcoholometry::PercentByVolume(outMassFraction);
        const double collected =
            strength.ok() && strength.value > 0 ? alcohol / (strength.value / 100) : 0;
        return std::pair{
            RunPoint{collected, n.kilojoules * kJoulesPerKj / usefulWatts / kSecondsPerMinute,
                     spout(n.y), n.celsius},
            strength.value};
    };
    run.chart.reserve(kChartPoints);
    for (int k = 0; k < kChartPoints; ++k) {
        const auto at = static_cast<std::size_t>(k) * kRunSteps / (kChartPoints - 1);
        run.chart.push_back(k == 0 ? run.start : pointAt(nodes[at]).first);
    }
    const auto [stop, collectedPercent] = pointAt(nodes.back());
    run.stop = stop;
    run.collectedPercent = collectedPercent;
    run.alcoholLeftLitres = AlcoholLitres(nodes.back().x * nodes.back().moles, ethanolKgPerLitre);
    run.alcoholCollectedLitres = run.startAlcoholLitres - run.alcoholLeftLitres;
    return run;
}

PotStillAnswers PotStillAnswer(const PotStillTexts& texts, std::string_view separator) {
    const auto read =
        ReadBoxes({Box{texts.litres, kLitres}, Box{texts.percent, kPercent},
                   Box{texts.heaterWatts, kHeaterWatts}, Box{texts.efficiency, kEfficiency}},
                  separator);
    if (read.instead) {
        return ReasonInFirst<PotStillAnswers>(*read.instead);
    }
    const auto [litres, percent, watts, efficiency] = read.numbers;
    // The strength is compared as the reason shows it, to a tenth: 97,7 is the
    // model's azeotrope.
    if (!(percent < ShownToOneDecimal(AzeotropePercent()))) {
        return ReasonInFirst<PotStillAnswers>(ReasonAnswer(PageRefusal::AtAzeotrope, separator));
    }
    const double usefulWatts = watts * efficiency / 100;
    const auto stopRead = ReadBoxes({Box{texts.stopPercent, kStopPercent}}, separator);
    // While the stop is being typed, or refused, the start is still told: it
    // asks nothing of the stop.
    const double stopPercent = stopRead.instead ? kStopPercent.lowest : stopRead.numbers[0];
    const PotStillRun run = RunPotStill(litres, percent, usefulWatts, stopPercent);
    if (!run.ok()) {
        return ReasonInFirst<PotStillAnswers>(ReasonAnswer(run.refusal));
    }
    PotStillAnswers answers;
    if (!Writable({run.startLitresPerHour})) {
        return ReasonInFirst<PotStillAnswers>(ReasonAnswer(Refusal::ResultOutOfRange));
    }
    answers.start = Answer<>::Shown(
        "Первые капли — около " + StrengthByVolume(run.start.spoutPercent, separator) + ", около " +
        Quantity(run.startLitresPerHour, 2, Unit::LitresPerHour, separator) + "; в кубе " +
        Quantity(run.start.potCelsius, 1, Unit::Celsius, separator));
    if (stopRead.instead) {
        answers.end = *stopRead.instead;
        return answers;
    }
    if (run.stopsAtOnce) {
        answers.end = ReasonAnswer(PageRefusal::StopNotBelowStart, separator);
        return answers;
    }
    if (!Writable({run.stop.minutes, run.stop.collectedLitres, run.alcoholCollectedLitres})) {
        answers.end = ReasonAnswer(Refusal::ResultOutOfRange);
        return answers;
    }
    const double collectedShare = run.alcoholCollectedLitres / run.startAlcoholLitres * 100;
    answers.end =
        Answer<>::Shown("За " + Duration(run.stop.minutes, separator) + ", до " +
                        Quantity(run.stop.potCelsius, 1, Unit::Celsius, separator) +
                        " в кубе: в банку " + Volume(run.stop.collectedLitres, separator) + " по " +
                        StrengthByVolume(run.collectedPercent, separator) + " (" +
                        Volume(run.alcoholCollectedLitres, separator) + " спирта, " +
                        Whole(collectedShare, Unit::Percent, separator) + "); в кубе останется " +
                        Volume(run.alcoholLeftLitres, separator) + " спирта (" +
                        Whole(100 - collectedShare, Unit::Percent, separator) + ")");
    // The chart's point nearest the middle of the jar's volume.
    const RunPoint& middle = *std::min_element(
        run.chart.begin(), run.chart.end(), [&](const RunPoint& a, const RunPoint& b) {
            const double half = run.stop.collectedLitres / 2;
            return std::abs(a.collectedLitres - half) < std::abs(b.collectedLitres - half);
        });
    const auto point = [separator](const RunPoint& p) {
        return StrengthByVolume(p.spoutPercent, separator) + ", " +
               Quantity(p.potCelsius, 1, Unit::Celsius, separator);
    };
    answers.chartText = "В начале " + StrengthByVolume(run.start.spoutPercent, separator) +
                        " на выходе, в кубе " +
                        Quantity(run.start.potCelsius, 1, Unit::Celsius, separator) + "; собрав " +
                        Volume(middle.collectedLitres, separator) + " — " + point(middle) +
                        "; на остановке, собрав " + Volume(run.stop.collectedLitres, separator) +
                        " — " + point(run.stop);
    answers.chart = run.chart;
    return answers;
}

}  // namespace calculators
