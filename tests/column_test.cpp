#include "calculators/column.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "alcoholometry/alcoholometry.h"
#include "alcoholometry/equilibrium.h"
#include "numeric/conversions.h"
#include "shown_figures.h"

using calculators::Answer;
using calculators::AnswerChange;
using calculators::ColumnAnswer;
using calculators::ColumnAnswers;
using calculators::ColumnTexts;

namespace {

const std::string kSeparators[] = {",", "."};

// Watts, losses in %, reflux ratio, raw litres, raw % vol, heads in % of the
// absolute alcohol, the cooling water's warming in °C.
using Boxes = std::array<double, 7>;

constexpr Boxes kOpening{2000, 10, 3, 20, 40, 10, 20};

ColumnTexts TextsOf(const Boxes& n, const std::string& separator) {
    const auto text = [&](double value) { return numeric::TextFromNum(value, separator); };
    return {.watts = text(n[0]),
            .lossPercent = text(n[1]),
            .refluxRatio = text(n[2]),
            .rawLitres = text(n[3]),
            .rawPercent = text(n[4]),
            .headsPercent = text(n[5]),
            .waterRiseDegrees = text(n[6])};
}

// The oracle, from the published figures: the azeotrope at 760 mm Hg as the
// equilibrium model gives it, the enthalpies of vaporization of the CRC
// Handbook (water 40,65 kJ/mol, ethanol 38,56 kJ/mol) weighted by the moles,
// the OIML density of the top's spirit, and water's 4,19 kJ/(kg·°C).
struct Expected {
    double topPercent;
    double kgPerHour;
    double litresPerHour;
    double heartsMlPerHour;
    double heartsLitres;
    double heartsMinutes;
    double headsLitres;
    double headsMinutes;
    double waterLitresPerMinute;
};

Expected Oracle(const Boxes& n) {
    const double x = alcoholometry::BoilingRangeAt(760).azeotropeMoleFraction;
    const double joulesPerGram =
        (x * 38560 + (1 - x) * 40650) / (x * 46.069 + (1 - x) * 18.015);  // = kJ/kg
    const double top = alcoholometry::PercentByVolumeOfMoles(x).value;
    const double usefulWatts = n[0] * (100 - n[1]) / 100;
    Expected e{};
    e.topPercent = top;
    e.kgPerHour = usefulWatts * 3600 / joulesPerGram / 1000;
    e.litresPerHour = e.kgPerHour / (alcoholometry::DensityAt20(top).value / 1000);
    const double heartsPerHour = e.litresPerHour / (n[2] + 1);
    e.heartsMlPerHour = heartsPerHour * 1000;
    const double alcohol = n[3] * n[4] / 100;
    e.headsLitres = alcohol * n[5] / 100 / (top / 100);
    e.heartsLitres = alcohol * (100 - n[5]) / 100 / (top / 100);
    e.heartsMinutes = e.heartsLitres / heartsPerHour * 60;
    e.headsMinutes = e.headsLitres / (heartsPerHour / 10) * 60;
    e.waterLitresPerMinute = usefulWatts / 1000 / (4.19 * n[6]) * 60;
    return e;
}

void ExpectShown(const Answer<>& answer, const std::string& what) {
    ASSERT_EQ(answer.change, AnswerChange::Show) << what;
    EXPECT_EQ(answer.text.find('E'), std::string::npos) << what << ": " << answer.text;
    EXPECT_EQ(answer.text.find('e'), std::string::npos) << what << ": " << answer.text;
}

// The figures of the hand check: 2000 W with no losses lift about 8 kg/h at
// the top, some 0,9 MJ/kg near the azeotrope; at reflux ratio 3 the hearts
// come at about 2,5 l/h; water warmed by 20 °C takes about 1,4 l/min.
TEST(Column, HandCheckFigures) {
    const calculators::ColumnTop top = calculators::TopOfTheColumn();
    // The azeotrope is about 97,2 % vol (95,6 % by mass); the model's, 0,5 % vol
    // stronger, stands within its accuracy.
    EXPECT_NEAR(top.percentByVolume, 97.2, 0.6);
    EXPECT_NEAR(top.kilojoulesPerKg, 900, 20);
    EXPECT_NEAR(top.kgPerLitre, 0.800, 0.002);
    for (const std::string& separator : kSeparators) {
        const ColumnAnswers answers =
            ColumnAnswer(TextsOf({2000, 0, 3, 20, 40, 10, 20}, separator), separator);
        const auto vapour = shown::FiguresIn(answers.vapour.text, separator);
        ASSERT_EQ(vapour.size(), 3U) << answers.vapour.text;
        EXPECT_NEAR(vapour[2].value, 8, 0.2) << answers.vapour.text;
        const auto hearts = shown::FiguresIn(answers.hearts.text, separator);
        ASSERT_GE(hearts.size(), 1U) << answers.hearts.text;
        EXPECT_NEAR(hearts[0].value, 2500, 50) << answers.hearts.text;
        const auto water = shown::FiguresIn(answers.water.text, separator);
        ASSERT_EQ(water.size(), 1U) << answers.water.text;
        EXPECT_NEAR(water[0].value, 1.4, 0.05) << answers.water.text;
    }
}

TEST(Column, OpeningFiguresInBothSeparators) {
    for (const std::string& separator : kSeparators) {
        const ColumnAnswers answers = ColumnAnswer(TextsOf(kOpening, separator), separator);
        const auto w = [&](const char* text) { return shown::WithSeparator(text, separator); };
        EXPECT_EQ(answers.vapour.text, w("Пар: 9,11 л/ч спирта 97,7 % об. (7,29 кг/ч)"));
        EXPECT_EQ(answers.hearts.text, w("Тело: отбор 2278 мл/ч, 7,37 л за 3 ч 14 мин"));
        EXPECT_EQ(answers.heads.text,
                  w("Головы 819 мл: 3 ч 36 мин по 228 мл/ч (в 10 раз медленнее тела)"));
        EXPECT_EQ(answers.water.text, w("Воды на дефлегматор и холодильник: 1,29 л/мин"));
    }
}

struct ColumnCase {
    const char* name;
    Boxes boxes;
};

class ColumnFigures : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnFigures, AgreeWithTheOracle) {
    const ColumnCase& c = GetParam();
    const Expected e = Oracle(c.boxes);
    for (const std::string& separator : kSeparators) {
        const std::string what = std::string(c.name) + ", separator " + separator;
        const ColumnAnswers answers = ColumnAnswer(TextsOf(c.boxes, separator), separator);
        ExpectShown(answers.vapour, what);
        ExpectShown(answers.hearts, what);
        ExpectShown(answers.heads, what);
        ExpectShown(answers.water, what);

        const auto vapour = shown::FiguresIn(answers.vapour.text, separator);
        ASSERT_EQ(vapour.size(), 3U) << what << ": " << answers.vapour.text;
        EXPECT_NEAR(vapour[0].value, e.litresPerHour, 0.005) << what;
        EXPECT_NEAR(vapour[1].value, e.topPercent, 0.05) << what;
        EXPECT_NEAR(vapour[2].value, e.kgPerHour, 0.005) << what;

        // «Тело: отбор N мл/ч, V за T»
        const auto hearts = shown::FiguresIn(answers.hearts.text, separator);
        ASSERT_GE(hearts.size(), 3U) << what << ": " << answers.hearts.text;
        EXPECT_EQ(hearts[0].unit, "мл") << what;
        EXPECT_NEAR(hearts[0].value, e.heartsMlPerHour, e.heartsMlPerHour < 10 ? 0.05 : 0.5)
            << what;
        shown::ExpectVolume(hearts[1], e.heartsLitres, what);
        EXPECT_NEAR(shown::Minutes({hearts.begin() + 2, hearts.end()}), e.heartsMinutes, 0.5)
            << what;

        if (c.boxes[5] == 0) {
            EXPECT_EQ(answers.heads.text, "Головы не отбираются") << what;
        } else {
            // «Головы V: T по N мл/ч (в 10 раз медленнее тела)»
            const auto heads = shown::FiguresIn(answers.heads.text, separator);
            ASSERT_GE(heads.size(), 4U) << what << ": " << answers.heads.text;
            shown::ExpectVolume(heads[0], e.headsLitres, what);
            EXPECT_NEAR(shown::Minutes({heads.begin() + 1, heads.end() - 2}), e.headsMinutes, 0.5)
                << what;
            EXPECT_EQ(heads[heads.size() - 2].unit, "мл") << what;
            EXPECT_NEAR(heads[heads.size() - 2].value, e.heartsMlPerHour / 10,
                        e.heartsMlPerHour < 100 ? 0.05 : 0.5)
                << what;
            EXPECT_EQ(heads.back().value, 10) << what;
        }

        const auto water = shown::FiguresIn(answers.water.text, separator);
        ASSERT_EQ(water.size(), 1U) << what << ": " << answers.water.text;
        EXPECT_NEAR(water[0].value, e.waterLitresPerMinute, 0.005) << what;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Column, ColumnFigures,
    ::testing::Values(
        ColumnCase{"the hand check", {2000, 0, 3, 20, 40, 10, 20}},
        ColumnCase{"a small column with losses", {1500, 15, 4, 10, 45, 8, 25}},
        ColumnCase{"decimals everywhere", {2750.5, 12.5, 2.5, 33.3, 38.5, 7.5, 17.5}},
        ColumnCase{"no reflux: all the vapour taken", {2000, 0, 0, 20, 40, 10, 20}},
        ColumnCase{"no heads", {2000, 10, 3, 20, 40, 0, 20}},
        ColumnCase{"half the alcohol as heads", {2000, 10, 3, 20, 40, 50, 20}},
        ColumnCase{"a small distillery", {100000, 5, 5, 1000, 96, 3, 40}},
        ColumnCase{"the weakest column the boxes allow", {100, 90, 100, 1000, 100, 50, 1}},
        ColumnCase{"a drop of raw spirit", {3000, 10, 3, 0.001, 0.1, 10, 80}}));
// clang-format on

// The figures at the ends of the boxes' ranges are written in digits, never
// with an exponent.
TEST(Column, NoExponentAtTheRangesEnds) {
    const ColumnAnswers slow = ColumnAnswer(TextsOf({100, 90, 100, 1000, 100, 50, 80}, ","), ",");
    EXPECT_EQ(slow.vapour.text, "Пар: 0,05 л/ч спирта 97,7 % об. (0,04 кг/ч)");
    EXPECT_EQ(slow.hearts.text, "Тело: отбор 0,5 мл/ч, 511,79 л за 1021259 ч 28 мин");
    EXPECT_EQ(slow.water.text, "Воды на дефлегматор и холодильник: 0,00 л/мин");
    const ColumnAnswers fast = ColumnAnswer(TextsOf({100000, 0, 0, 1e-9, 1e-9, 0, 1}, ","), ",");
    EXPECT_EQ(fast.hearts.text, "Тело: отбор 506146 мл/ч, 0 мл за 0 мин");
    EXPECT_EQ(fast.water.text, "Воды на дефлегматор и холодильник: 1431,98 л/мин");
}

struct ColumnRefusalCase {
    const char* name;
    ColumnTexts texts;
    // Each answer's reason, or its figure, or nothing when hidden.
    const char* vapour;
    const char* hearts;
    const char* heads;
    const char* water;
};

class ColumnRefusals : public ::testing::TestWithParam<ColumnRefusalCase> {};

TEST_P(ColumnRefusals, ReachTheAnswersThatReadTheBox) {
    const ColumnRefusalCase& c = GetParam();
    const ColumnAnswers answers = ColumnAnswer(c.texts, ",");
    const auto expect = [&](const Answer<>& answer, const char* text, const char* which) {
        if (text == nullptr) {
            EXPECT_EQ(answer.change, AnswerChange::Hide) << c.name << ", " << which;
            EXPECT_EQ(answer.text, "") << c.name << ", " << which;
        } else {
            EXPECT_EQ(answer.change, AnswerChange::Show) << c.name << ", " << which;
            EXPECT_EQ(answer.text, text) << c.name << ", " << which;
        }
        EXPECT_FALSE(answer.beep) << c.name << ", " << which;
    };
    expect(answers.vapour, c.vapour, "vapour");
    expect(answers.hearts, c.hearts, "hearts");
    expect(answers.heads, c.heads, "heads");
    expect(answers.water, c.water, "water");
}

constexpr const char* kHidden = nullptr;
const char* const kVapour = "Пар: 9,11 л/ч спирта 97,7 % об. (7,29 кг/ч)";
const char* const kHearts = "Тело: отбор 2278 мл/ч, 7,37 л за 3 ч 14 мин";
const char* const kHeads = "Головы 819 мл: 3 ч 36 мин по 228 мл/ч (в 10 раз медленнее тела)";
const char* const kWater = "Воды на дефлегматор и холодильник: 1,29 л/мин";
const char* const kPower = "В поле «мощность на колонну» нужно число от 100 до 100\u00a0000 Вт";
const char* const kLoss = "В поле «теплопотери» нужно число от 0 до 90 %";
const char* const kReflux = "В поле «флегмовое число» нужно число от 0 до 100";
const char* const kVolume = "В поле «объём сырца» нужно число больше 0 и не больше 1000 л";
const char* const kStrength = "В поле «крепость сырца» нужно число больше 0 и не больше 100 % об.";
const char* const kHeadsRange = "В поле «головы» нужно число от 0 до 50 %";
const char* const kRise = "В поле «нагрев воды» нужно число от 1 до 80 °C";

ColumnTexts With(std::size_t box, const char* text) {
    std::array<std::string, 7> t{"2000", "10", "3", "20", "40", "10", "20"};
    t[box] = text;
    return {.watts = t[0],
            .lossPercent = t[1],
            .refluxRatio = t[2],
            .rawLitres = t[3],
            .rawPercent = t[4],
            .headsPercent = t[5],
            .waterRiseDegrees = t[6]};
}

// The power and the losses concern every answer: their reason stands in the
// vapour and hides the rest. The reflux and the raw spirit concern the
// take-off, the water's warming the water alone.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Column, ColumnRefusals,
    ::testing::Values(
        ColumnRefusalCase{"power below 100 W", With(0, "99"), kPower, kHidden, kHidden, kHidden},
        ColumnRefusalCase{"power past 100 kW", With(0, "100000,5"), kPower, kHidden, kHidden, kHidden},
        ColumnRefusalCase{"power past a double", With(0, "1e999"), kPower, kHidden, kHidden, kHidden},
        ColumnRefusalCase{"power 1e300", With(0, "1e300"), kPower, kHidden, kHidden, kHidden},
        ColumnRefusalCase{"power no number", With(0, "2 кВт"), "В поле «мощность на колонну» не число; пишите так: 5,5", kHidden, kHidden, kHidden},
        ColumnRefusalCase{"power emptied", With(0, ""), kHidden, kHidden, kHidden, kHidden},
        ColumnRefusalCase{"negative losses", With(1, "-1"), kLoss, kHidden, kHidden, kHidden},
        ColumnRefusalCase{"losses past 90 %", With(1, "91"), kLoss, kHidden, kHidden, kHidden},
        ColumnRefusalCase{"losses with a point under a comma", With(1, "10.5"), "В поле «теплопотери» не число; пишите так: 5,5", kHidden, kHidden, kHidden},
        ColumnRefusalCase{"negative reflux", With(2, "-0,5"), kVapour, kReflux, kHidden, kWater},
        ColumnRefusalCase{"reflux past 100", With(2, "101"), kVapour, kReflux, kHidden, kWater},
        ColumnRefusalCase{"reflux a sign alone", With(2, "-"), kVapour, kHidden, kHidden, kWater},
        ColumnRefusalCase{"no raw spirit", With(3, "0"), kVapour, kVolume, kHidden, kWater},
        ColumnRefusalCase{"raw spirit past a cubic metre", With(3, "1000,01"), kVapour, kVolume, kHidden, kWater},
        ColumnRefusalCase{"raw spirit no number", With(3, "20л"), kVapour, "В поле «объём сырца» не число; пишите так: 5,5", kHidden, kWater},
        ColumnRefusalCase{"strength 0", With(4, "0"), kVapour, kStrength, kHidden, kWater},
        ColumnRefusalCase{"strength above 100", With(4, "100,1"), kVapour, kStrength, kHidden, kWater},
        ColumnRefusalCase{"negative heads", With(5, "-1"), kVapour, kHeadsRange, kHidden, kWater},
        ColumnRefusalCase{"heads past half", With(5, "51"), kVapour, kHeadsRange, kHidden, kWater},
        ColumnRefusalCase{"heads emptied", With(5, ""), kVapour, kHidden, kHidden, kWater},
        ColumnRefusalCase{"water warmed by nothing", With(6, "0"), kVapour, kHearts, kHeads, kRise},
        ColumnRefusalCase{"water warmed past 80 °C", With(6, "81"), kVapour, kHearts, kHeads, kRise},
        ColumnRefusalCase{"water no number", With(6, "2O"), kVapour, kHearts, kHeads, "В поле «нагрев воды» не число; пишите так: 5,5"},
        ColumnRefusalCase{"water emptied", With(6, " "), kVapour, kHearts, kHeads, kHidden}));
// clang-format on

}  // namespace
