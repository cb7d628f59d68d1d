#include "calculators/pot_still.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "alcoholometry/alcoholometry.h"
#include "alcoholometry/equilibrium.h"
#include "numeric/conversions.h"
#include "shown_figures.h"

using calculators::AnswerChange;
using calculators::PotStillAnswer;
using calculators::PotStillAnswers;
using calculators::PotStillRun;
using calculators::PotStillTexts;
using calculators::RunPoint;
using calculators::RunPotStill;

namespace {

// The oracle: the same equilibrium and heats of vaporization, stepped the
// other way round. The pot's moles of ethanol and water are taken from the
// density of the charge at 20 °C, then boiled away in small equal steps of
// time by the classical Runge–Kutta method, the vapour's moles per second
// being the useful power over its heat of vaporization; the run ends where
// the spout's strength crosses the stop, between two steps.
struct OracleRun {
    double minutes = 0;
    double collectedLitres = 0;
    double collectedPercent = 0;
    double leftAlcoholLitres = 0;
    double endCelsius = 0;
};

constexpr double kEthanolGrams = 46.069;
constexpr double kWaterGrams = 18.015;

double Spout(double ethanol, double water) {
    const double x = ethanol / (ethanol + water);
    const auto e = alcoholometry::BubblePoint(x, 760);
    return alcoholometry::PercentByVolumeOfMoles(e.vapourMoleFraction).value;
}

// The moles per second of ethanol and of water leaving the pot.
std::pair<double, double> Leaving(double ethanol, double water, double watts) {
    const double y =
        alcoholometry::BubblePoint(ethanol / (ethanol + water), 760).vapourMoleFraction;
    const double molesPerSecond = watts / ((y * 38.56 + (1 - y) * 40.65) * 1000);
    return {y * molesPerSecond, (1 - y) * molesPerSecond};
}

OracleRun Oracle(double litres, double percent, double watts, double stopPercent) {
    const double kg = litres * alcoholometry::DensityAt20(percent).value / 1000;
    const double w = alcoholometry::MassFraction(percent).value;
    const double ethanol0 = kg * w * 1000 / kEthanolGrams;
    const double water0 = kg * (1 - w) * 1000 / kWaterGrams;
    double ethanol = ethanol0;
    double water = water0;
    // The whole pot boiled off would take this long; 40 000 steps to it.
    const double dt = (ethanol0 * 38.56 + water0 * 40.65) * 1000 / watts / 40000;
    double t = 0;
    double spout = Spout(ethanol, water);
    for (int i = 0; i < 40000 && spout > stopPercent; ++i) {
        const auto [e1, w1] = Leaving(ethanol, water, watts);
        const auto [e2, w2] = Leaving(ethanol - e1 * dt / 2, water - w1 * dt / 2, watts);
        const auto [e3, w3] = Leaving(ethanol - e2 * dt / 2, water - w2 * dt / 2, watts);
        const auto [e4, w4] = Leaving(ethanol - e3 * dt, water - w3 * dt, watts);
        const double nextEthanol = ethanol - (e1 + 2 * e2 + 2 * e3 + e4) / 6 * dt;
        const double nextWater = water - (w1 + 2 * w2 + 2 * w3 + w4) / 6 * dt;
        const double nextSpout = Spout(nextEthanol, nextWater);
        double share = 1;
        if (nextSpout <= stopPercent) {
            share = (spout - stopPercent) / (spout - nextSpout);
        }
        ethanol += (nextEthanol - ethanol) * share;
        water += (nextWater - water) * share;
        t += dt * share;
        spout = share < 1 ? stopPercent : nextSpout;
    }
    OracleRun run;
    run.minutes = t / 60;
    const double ethanolKg = (ethanol0 - ethanol) * kEthanolGrams / 1000;
    const double waterKg = (water0 - water) * kWaterGrams / 1000;
    run.collectedPercent = alcoholometry::PercentByVolume(ethanolKg / (ethanolKg + waterKg)).value;
    run.collectedLitres =
        (ethanolKg + waterKg) / (alcoholometry::DensityAt20(run.collectedPercent).value / 1000);
    run.leftAlcoholLitres = ethanol * kEthanolGrams / 1000 / 0.78924;
    run.endCelsius = alcoholometry::BubblePoint(ethanol / (ethanol + water), 760).celsius;
    return run;
}

struct RunCase {
    const char* name;
    double litres, percent, usefulWatts, stopPercent;
};

class PotStillAgainstOracle : public ::testing::TestWithParam<RunCase> {};

TEST_P(PotStillAgainstOracle, AgreesWithTheTimeSteppedRun) {
    const RunCase& c = GetParam();
    const PotStillRun run = RunPotStill(c.litres, c.percent, c.usefulWatts, c.stopPercent);
    ASSERT_TRUE(run.ok()) << c.name;
    ASSERT_FALSE(run.stopsAtOnce) << c.name;
    const OracleRun oracle = Oracle(c.litres, c.percent, c.usefulWatts, c.stopPercent);
    EXPECT_NEAR(run.stop.minutes, oracle.minutes, oracle.minutes * 0.003) << c.name;
    EXPECT_NEAR(run.stop.collectedLitres, oracle.collectedLitres, oracle.collectedLitres * 0.003)
        << c.name;
    EXPECT_NEAR(run.collectedPercent, oracle.collectedPercent, 0.1) << c.name;
    EXPECT_NEAR(run.alcoholLeftLitres, oracle.leftAlcoholLitres, 0.002 * run.startAlcoholLitres)
        << c.name;
    EXPECT_NEAR(run.stop.potCelsius, oracle.endCelsius, 0.05) << c.name;
    EXPECT_NEAR(run.stop.spoutPercent, c.stopPercent, 0.01) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PotStill, PotStillAgainstOracle,
    ::testing::Values(
        RunCase{"a wash run down to 10 %", 30, 10, 2700, 10},
        RunCase{"a wash run to the end", 30, 10, 2700, 1},
        RunCase{"a weak wash", 50, 5, 2000, 3},
        RunCase{"raw spirit to 40 %", 20, 40, 1800, 40},
        RunCase{"raw spirit to 5 %", 20, 40, 1800, 5},
        RunCase{"raw spirit to the lowest stop", 20, 40, 1800, 0.1},
        RunCase{"strong spirit near the azeotrope", 5, 90, 1000, 80},
        RunCase{"a large pot on a small heater", 1000, 12, 100, 20}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });
// clang-format on

// The figures a distiller knows by hand: a wash starts boiling at about
// 92–93 °C and gives about 52–57 % at the spout, raw spirit of 40 % about
// 83–84 °C and 78–80 %.
TEST(PotStill, FirstDropsAsDistillersKnowThem) {
    const PotStillRun wash = RunPotStill(30, 10, 2700, 10);
    EXPECT_NEAR(wash.start.potCelsius, 93.1, 0.1);
    EXPECT_GE(wash.start.spoutPercent, 52);
    EXPECT_LE(wash.start.spoutPercent, 57);
    const PotStillRun raw = RunPotStill(20, 40, 1800, 5);
    EXPECT_NEAR(raw.start.potCelsius, 84.1, 0.1);
    EXPECT_GE(raw.start.spoutPercent, 78);
    EXPECT_LE(raw.start.spoutPercent, 80);
}

// 30 l of a 10 % wash on 3000 W at 90 %, stopped at 10 % at the spout: about
// 8–9 l at about 33 % in about an hour and a half, the pot near 99 °C.
TEST(PotStill, AWashRunAsDistillersKnowIt) {
    const PotStillRun run = RunPotStill(30, 10, 2700, 10);
    ASSERT_TRUE(run.ok());
    EXPECT_GE(run.stop.collectedLitres, 8);
    EXPECT_LE(run.stop.collectedLitres, 9);
    EXPECT_NEAR(run.collectedPercent, 33, 2);
    EXPECT_NEAR(run.stop.minutes, 90, 10);
    EXPECT_NEAR(run.stop.potCelsius, 99, 0.5);
    // The output at the start: 2700 W over about 40,1 kJ/mol is 0,067 mol/s
    // of a vapour of mole fraction 0,26, 1,7 g/s or 6,1 kg/h, about 6,6 l at
    // the spout's 53 %.
    EXPECT_NEAR(run.startLitresPerHour, 6.6, 0.2);
}

// The alcohol in the jar, told from its volume and strength, and the alcohol
// left in the pot make up the pot's alcohol at the start.
TEST(PotStill, AlcoholIsKept) {
    for (const double stop : {80.0, 40.0, 10.0, 1.0, 0.1}) {
        const PotStillRun run = RunPotStill(25, 30, 2000, stop);
        ASSERT_TRUE(run.ok()) << stop;
        EXPECT_NEAR(run.alcoholCollectedLitres + run.alcoholLeftLitres, run.startAlcoholLitres,
                    1e-9)
            << stop;
        EXPECT_NEAR(run.stop.collectedLitres * run.collectedPercent / 100,
                    run.alcoholCollectedLitres, run.startAlcoholLitres * 1e-3)
            << stop;
        EXPECT_GT(run.alcoholLeftLitres, 0) << stop;
    }
}

// The chart's points go from the first drops to the stop: the jar fills and
// the time passes, the spout weakens and the pot warms.
TEST(PotStill, ChartRunsOneWay) {
    const PotStillRun run = RunPotStill(30, 10, 2700, 10);
    ASSERT_EQ(run.chart.size(), static_cast<std::size_t>(calculators::kChartPoints));
    EXPECT_EQ(run.chart.front().collectedLitres, 0);
    EXPECT_EQ(run.chart.back().collectedLitres, run.stop.collectedLitres);
    for (std::size_t i = 1; i < run.chart.size(); ++i) {
        const RunPoint& a = run.chart[i - 1];
        const RunPoint& b = run.chart[i];
        EXPECT_GT(b.collectedLitres, a.collectedLitres) << i;
        EXPECT_GT(b.minutes, a.minutes) << i;
        EXPECT_LT(b.spoutPercent, a.spoutPercent) << i;
        EXPECT_GT(b.potCelsius, a.potCelsius) << i;
    }
}

PotStillTexts Texts(const char* litres, const char* percent, const char* watts,
                    const char* efficiency, const char* stop) {
    return {litres, percent, watts, efficiency, stop};
}

TEST(PotStill, AnswersInBothSeparators) {
    for (const std::string separator : {",", "."}) {
        const PotStillAnswers answers =
            PotStillAnswer(Texts("30", "10", "3000", "90", "10"), separator);
        ASSERT_EQ(answers.start.change, AnswerChange::Show);
        ASSERT_EQ(answers.end.change, AnswerChange::Show);
        EXPECT_EQ(answers.start.text,
                  shown::WithSeparator("Первые капли — около 53,2 % об., около 6,53 л/ч; "
                                       "в кубе 93,1 °C",
                                       separator));
        EXPECT_EQ(
            answers.end.text,
            shown::WithSeparator("За 1 ч 36 мин, до 99,1 °C в кубе: в банку 8,61 л по 32,4 % об. "
                                 "(2,79 л спирта, 93 %); в кубе останется 213 мл спирта (7 %)",
                                 separator));
        EXPECT_EQ(answers.chart.size(), static_cast<std::size_t>(calculators::kChartPoints));
        EXPECT_EQ(answers.chartText,
                  shown::WithSeparator("В начале 53,2 % об. на выходе, в кубе 93,1 °C; собрав "
                                       "4,27 л — 33,1 % об., 96,6 °C; на остановке, собрав "
                                       "8,61 л — 10,0 % об., 99,1 °C",
                                       separator));
    }
}

struct RefusalCase {
    const char* name;
    PotStillTexts texts;
    const char* start;  // the start's answer, its reason, or nothing when hidden
    const char* end;    // the same for the stop's
};

class PotStillRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PotStillRefusals, NameTheirBox) {
    const RefusalCase& c = GetParam();
    const PotStillAnswers answers = PotStillAnswer(c.texts, ",");
    const auto expect = [&](const calculators::Answer<>& answer, const char* text,
                            const char* which) {
        if (text == nullptr) {
            EXPECT_EQ(answer.change, AnswerChange::Hide) << c.name << ", " << which;
        } else {
            EXPECT_EQ(answer.change, AnswerChange::Show) << c.name << ", " << which;
            EXPECT_EQ(answer.text, text) << c.name << ", " << which;
        }
    };
    expect(answers.start, c.start, "start");
    expect(answers.end, c.end, "end");
    if (answers.end.change != AnswerChange::Show || answers.end.text.rfind("За ", 0) != 0) {
        EXPECT_TRUE(answers.chart.empty()) << c.name;
    }
}

const char* const kStart = "Первые капли — около 53,2 % об., около 6,53 л/ч; в кубе 93,1 °C";
const char* const kVolume = "В поле «объём в кубе» нужно число больше 0 и не больше 1000 л";
const char* const kVolumeText = "В поле «объём в кубе» не число; пишите так: 5,5";
const char* const kStrength = "В поле «крепость в кубе» нужно число больше 0 и не больше 100 % об.";
const char* const kAzeotrope = "Азеотроп: от 97,7 % об. спирт в кубе не крепнет";
const char* const kPower = "В поле «мощность ТЭНа» нужно число от 100 до 100\u00a0000 Вт";
const char* const kEfficiency = "В поле «КПД» нужно число от 1 до 100 %";
const char* const kStop = "В поле «крепость остановки» нужно число от 0,1 до 100 % об.";
const char* const kStopText = "В поле «крепость остановки» не число; пишите так: 5,5";
const char* const kStopAbove = "Крепость остановки должна быть ниже крепости первых капель";
constexpr const char* kHidden = nullptr;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PotStill, PotStillRefusals,
    ::testing::Values(
        RefusalCase{"empty volume", Texts("", "10", "3000", "90", "10"), kHidden, kHidden},
        RefusalCase{"volume being typed", Texts("-", "10", "3000", "90", "10"), kHidden, kHidden},
        RefusalCase{"volume no number", Texts("3O", "10", "3000", "90", "10"), kVolumeText, kHidden},
        RefusalCase{"volume with its unit", Texts("30 л", "10", "3000", "90", "10"), kVolumeText, kHidden},
        RefusalCase{"no volume", Texts("0", "10", "3000", "90", "10"), kVolume, kHidden},
        RefusalCase{"volume past its range", Texts("1000,1", "10", "3000", "90", "10"), kVolume, kHidden},
        RefusalCase{"no strength", Texts("30", "0", "3000", "90", "10"), kStrength, kHidden},
        RefusalCase{"strength above 100", Texts("30", "100,5", "3000", "90", "10"), kStrength, kHidden},
        RefusalCase{"the azeotrope", Texts("30", "97,7", "3000", "90", "10"), kAzeotrope, kHidden},
        RefusalCase{"pure alcohol", Texts("30", "100", "3000", "90", "10"), kAzeotrope, kHidden},
        RefusalCase{"heater below 100 W", Texts("30", "10", "99", "90", "10"), kPower, kHidden},
        RefusalCase{"heater past a double", Texts("30", "10", "1e999", "90", "10"), kPower, kHidden},
        RefusalCase{"efficiency 0", Texts("30", "10", "3000", "0", "10"), kEfficiency, kHidden},
        RefusalCase{"efficiency above 100", Texts("30", "10", "3000", "100,1", "10"), kEfficiency, kHidden},
        RefusalCase{"stop being typed", Texts("30", "10", "3000", "90", ""), kStart, kHidden},
        RefusalCase{"stop no number", Texts("30", "10", "3000", "90", "1O"), kStart, kStopText},
        RefusalCase{"stop 0", Texts("30", "10", "3000", "90", "0"), kStart, kStop},
        RefusalCase{"stop above the first drops", Texts("30", "10", "3000", "90", "60"), kStart, kStopAbove},
        RefusalCase{"stop at the first drops", Texts("30", "10", "3000", "90", "53,2"), kStart, kStopAbove}));
// clang-format on

// The reason at the azeotrope names the model's strength there.
TEST(PotStill, AzeotropeAsTheReasonSaysIt) {
    EXPECT_NEAR(calculators::AzeotropePercent(), 97.7, 0.05);
    const PotStillAnswers justBelow = PotStillAnswer(Texts("30", "97,6", "3000", "90", "97"), ",");
    EXPECT_EQ(justBelow.end.change, AnswerChange::Show);
    EXPECT_EQ(justBelow.chart.size(), static_cast<std::size_t>(calculators::kChartPoints));
}

// Inputs at the ends of the boxes' ranges run in the same bounded number of
// steps and are written in digits.
TEST(PotStill, RangesEndsAreWrittenInDigits) {
    const PotStillTexts cases[] = {
        Texts("1000", "0,0001", "100", "1", "0,1"),    Texts("1000", "96,3", "100", "1", "0,1"),
        Texts("0,001", "96,3", "100000", "100", "96"), Texts("1000", "12", "100", "1", "0,1"),
        Texts("0,0001", "1", "100000", "100", "0,1"),
    };
    for (const PotStillTexts& texts : cases) {
        const PotStillAnswers answers = PotStillAnswer(texts, ",");
        EXPECT_EQ(answers.start.change, AnswerChange::Show) << texts.litres << " " << texts.percent;
        for (const auto* answer : {&answers.start, &answers.end}) {
            EXPECT_EQ(answer->text.find('e'), std::string::npos) << answer->text;
            EXPECT_EQ(answer->text.find("nan"), std::string::npos) << answer->text;
        }
    }
}

}  // namespace
