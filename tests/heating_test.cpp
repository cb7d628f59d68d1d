#include "calculators/heating.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "numeric/conversions.h"
#include "shown_figures.h"

using calculators::Answer;
using calculators::AnswerChange;
using calculators::BoilingAnswer;
using calculators::HeatingAnswer;
using calculators::HeatingAnswers;
using calculators::HeatingTexts;

namespace {

const std::string kSeparators[] = {",", "."};

// Litres, from and to °C, the heater's watts, its efficiency in %, minutes.
using Boxes = std::array<double, 6>;

constexpr Boxes kOpening{30, 20, 92, 3000, 90, 60};

HeatingTexts TextsOf(const Boxes& n, const std::string& separator) {
    const auto text = [&](double value) { return numeric::TextFromNum(value, separator); };
    return {.washLitres = text(n[0]),
            .fromCelsius = text(n[1]),
            .toCelsius = text(n[2]),
            .heaterWatts = text(n[3]),
            .efficiency = text(n[4]),
            .minutes = text(n[5])};
}

// The heat in kJ taken as water's: 0,99 kg/l and 4,19 kJ/(kg·°C).
double Kilojoules(const Boxes& n) {
    return n[0] * 0.99 * 4.19 * (n[2] - n[1]);
}

double ExpectedMinutes(const Boxes& n) {
    return Kilojoules(n) / (n[3] / 1000 * n[4] / 100) / 60;
}

double ExpectedWatts(const Boxes& n) {
    return Kilojoules(n) / (n[4] / 100 * n[5] * 60) * 1000;
}

TEST(Heating, OpeningFiguresInBothSeparators) {
    for (const std::string& separator : kSeparators) {
        const HeatingAnswers answers = HeatingAnswer(TextsOf(kOpening, separator), separator);
        EXPECT_EQ(answers.time.change, AnswerChange::Show);
        EXPECT_EQ(answers.time.text, "Нагрев займёт 55 мин");
        EXPECT_EQ(answers.power.change, AnswerChange::Show);
        EXPECT_EQ(answers.power.text, "Нужна мощность 2765 Вт");
        const Answer<> boiling = BoilingAnswer({"92", "760"}, separator);
        EXPECT_EQ(boiling.change, AnswerChange::Show);
        EXPECT_EQ(boiling.text, shown::WithSeparator(
                                    "В кубе около 12,1 % спирта, в паре около 57,7 %", separator));
    }
}

struct HeatingCase {
    const char* name;
    Boxes boxes;
    const char* time;  // as the time answer reads, where it is worth reading whole
};

class HeatingFigures : public ::testing::TestWithParam<HeatingCase> {};

TEST_P(HeatingFigures, AgreeWithTheHeatBalance) {
    const HeatingCase& c = GetParam();
    for (const std::string& separator : kSeparators) {
        const std::string what = std::string(c.name) + ", separator " + separator;
        const HeatingAnswers answers = HeatingAnswer(TextsOf(c.boxes, separator), separator);
        ASSERT_EQ(answers.time.change, AnswerChange::Show) << what;
        ASSERT_EQ(answers.power.change, AnswerChange::Show) << what;
        const auto time = shown::FiguresIn(answers.time.text, separator);
        EXPECT_NEAR(shown::Minutes(time), ExpectedMinutes(c.boxes), 1) << what;
        if (c.time != nullptr) {
            EXPECT_EQ(answers.time.text, c.time) << what;
        }
        const auto watts = shown::FiguresIn(answers.power.text, separator);
        ASSERT_EQ(watts.size(), 1U) << what << ": " << answers.power.text;
        EXPECT_EQ(watts[0].unit, "Вт") << what;
        EXPECT_NEAR(watts[0].value, ExpectedWatts(c.boxes), 1) << what;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Heating, HeatingFigures,
    ::testing::Values(
        HeatingCase{"over an hour", {30, 20, 92, 2500, 90, 60}, "Нагрев займёт 1 ч 6 мин"},
        HeatingCase{"a big still, decimals", {72.5, 12.5, 95.5, 4500, 85.5, 90}, nullptr},
        HeatingCase{"a kettle", {1.5, 15, 100, 2000, 95, 5}, "Нагрев займёт 5 мин"},
        HeatingCase{"from freezing to boiling", {10, 0, 100, 1000, 100, 30}, nullptr},
        HeatingCase{"a hair past half a minute rounds up", {1, 0, 65.24, 1000, 100, 5}, "Нагрев займёт 5 мин"},
        HeatingCase{"a hair short of half a minute rounds down", {1, 0, 64.94, 1000, 100, 5}, "Нагрев займёт 4 мин"},
        HeatingCase{"an hour", {10, 10, 96.79, 1000, 100, 60}, "Нагрев займёт 1 ч 0 мин"},
        HeatingCase{"a day and more", {1000, 10, 90, 3000, 85, 1440}, "Нагрев займёт 36 ч 9 мин"},
        HeatingCase{"the slowest heating the boxes allow", {100000, 0, 100, 1, 1, 10000}, "Нагрев займёт 1152250000 ч 0 мин"},
        HeatingCase{"the strongest heater the boxes allow", {100000, 0, 100, 100000, 100, 1}, nullptr}));
// clang-format on

// The figures at the ends of the boxes' ranges are written in digits, never
// with an exponent.
TEST(Heating, NoExponentAtTheRangesEnds) {
    const HeatingAnswers slow = HeatingAnswer(TextsOf({100000, 0, 100, 1, 1, 1}, ","), ",");
    EXPECT_EQ(slow.time.text, "Нагрев займёт 1152250000 ч 0 мин");
    EXPECT_EQ(slow.power.text, "Нужна мощность 69135000000 Вт");
    const HeatingAnswers drop = HeatingAnswer(TextsOf({1e-9, 20, 92, 3000, 90, 60}, ","), ",");
    EXPECT_EQ(drop.time.text, "Нагрев займёт 0 мин");
    EXPECT_EQ(drop.power.text, "Нужна мощность 0 Вт");
}

struct HeatingRefusalCase {
    const char* name;
    HeatingTexts texts;
    const char* time;   // the time answer's reason, or its figure, or nothing when hidden
    const char* power;  // the same for the power answer
};

class HeatingRefusals : public ::testing::TestWithParam<HeatingRefusalCase> {};

TEST_P(HeatingRefusals, ReachTheAnswersThatReadTheBox) {
    const HeatingRefusalCase& c = GetParam();
    const HeatingAnswers answers = HeatingAnswer(c.texts, ",");
    const auto expect = [&](const Answer<>& answer, const char* text, const char* which) {
        if (text == nullptr) {
            EXPECT_EQ(answer.change, AnswerChange::Hide) << c.name << ", " << which;
            EXPECT_EQ(answer.text, "") << c.name << ", " << which;
        } else {
            EXPECT_EQ(answer.change, AnswerChange::Show) << c.name << ", " << which;
            EXPECT_EQ(answer.text, text) << c.name << ", " << which;
        }
    };
    expect(answers.time, c.time, "time");
    expect(answers.power, c.power, "power");
}

const char* const kVolume = "В поле «объём браги» нужно число больше 0 и не больше 100\u00a0000 л";
const char* const kStart = "В поле «нагреть от» нужно число от 0 до 100 °C";
const char* const kEndRange = "В поле «нагреть до» нужно число от 0 до 100 °C";
const char* const kEnd = "Конечная температура должна быть выше начальной";
const char* const kEfficiency = "В поле «КПД» нужно число от 1 до 100 %";
const char* const kPower = "В поле «мощность ТЭНа» нужно число от 1 до 100\u00a0000 Вт";
const char* const kMinutes = "В поле «время нагрева» нужно число от 1 до 10\u00a0000 мин";
const char* const kTime = "Нагрев займёт 55 мин";
const char* const kWatts = "Нужна мощность 2765 Вт";
constexpr const char* kHidden = nullptr;

// A box both answers read refuses in the time and hides the power; the
// heater's watts concern the time alone, the minutes the power alone.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Heating, HeatingRefusals,
    ::testing::Values(
        HeatingRefusalCase{"no wash", {"0", "20", "92", "3000", "90", "60"}, kVolume, kHidden},
        HeatingRefusalCase{"negative wash", {"-30", "20", "92", "3000", "90", "60"}, kVolume, kHidden},
        HeatingRefusalCase{"wash past a double", {"1e999", "20", "92", "3000", "90", "60"}, kVolume, kHidden},
        HeatingRefusalCase{"wash of 1e300 l", {"1e300", "20", "92", "3000", "90", "60"}, kVolume, kHidden},
        HeatingRefusalCase{"wash a hair past its range", {"100000,1", "20", "92", "3000", "90", "60"}, kVolume, kHidden},
        HeatingRefusalCase{"from below 0 °C", {"30", "-0,5", "92", "3000", "90", "60"}, kStart, kHidden},
        HeatingRefusalCase{"from below minus a double", {"30", "-1e999", "92", "3000", "90", "60"}, kStart, kHidden},
        HeatingRefusalCase{"to the start", {"30", "20", "20", "3000", "90", "60"}, kEnd, kHidden},
        HeatingRefusalCase{"to below the start", {"30", "50", "20", "3000", "90", "60"}, kEnd, kHidden},
        HeatingRefusalCase{"to above 100 °C", {"30", "20", "100,5", "3000", "90", "60"}, kEndRange, kHidden},
        HeatingRefusalCase{"from past a double", {"30", "1e999", "92", "3000", "90", "60"}, kStart, kHidden},
        HeatingRefusalCase{"efficiency 0", {"30", "20", "92", "3000", "0", "60"}, kEfficiency, kHidden},
        HeatingRefusalCase{"efficiency above 100", {"30", "20", "92", "3000", "101", "60"}, kEfficiency, kHidden},
        HeatingRefusalCase{"no power", {"30", "20", "92", "0", "90", "60"}, kPower, kWatts},
        HeatingRefusalCase{"negative power", {"30", "20", "92", "-3000", "90", "60"}, kPower, kWatts},
        HeatingRefusalCase{"power past a double", {"30", "20", "92", "1e999", "90", "60"}, kPower, kWatts},
        HeatingRefusalCase{"a heater of a thousandth of a watt", {"30", "20", "92", "1e-3", "90", "60"}, kPower, kWatts},
        HeatingRefusalCase{"no minutes", {"30", "20", "92", "3000", "90", "0"}, kTime, kMinutes},
        HeatingRefusalCase{"negative minutes", {"30", "20", "92", "3000", "90", "-60"}, kTime, kMinutes},
        HeatingRefusalCase{"minutes past a double", {"30", "20", "92", "3000", "90", "1e999"}, kTime, kMinutes},
        HeatingRefusalCase{"a tiny time", {"30", "20", "92", "3000", "90", "1e-310"}, kTime, kMinutes},
        HeatingRefusalCase{"the watts emptied", {"30", "20", "92", "", "90", "60"}, kHidden, kWatts},
        HeatingRefusalCase{"no number for the minutes", {"30", "20", "92", "3000", "90", "мин"}, kTime, "В поле «время нагрева» не число; пишите так: 5,5"},
        HeatingRefusalCase{"no number for the watts, the minutes emptied", {"30", "20", "92", "3 000", "90", ""}, "В поле «мощность ТЭНа» не число; пишите так: 5,5", kHidden},
        HeatingRefusalCase{"the wash emptied", {"", "20", "92", "3000", "90", "60"}, kHidden, kHidden},
        HeatingRefusalCase{"a point in the efficiency", {"30", "20", "92", "3000", "90.5", "60"}, "В поле «КПД» не число; пишите так: 5,5", kHidden},
        HeatingRefusalCase{"no number beside a refused box", {"-30", "20", "x", "3000", "90", "60"}, "В поле «нагреть до» не число; пишите так: 5,5", kHidden}));
// clang-format on

TEST(Heating, ASharedBoxBeingTypedHidesBoth) {
    for (const char* begun : {"", " ", "-"}) {
        for (const std::size_t box : {0, 1, 2, 4}) {
            std::array<std::string, 6> t{"30", "20", "92", "3000", "90", "60"};
            t[box] = begun;
            const HeatingAnswers answers = HeatingAnswer({.washLitres = t[0],
                                                          .fromCelsius = t[1],
                                                          .toCelsius = t[2],
                                                          .heaterWatts = t[3],
                                                          .efficiency = t[4],
                                                          .minutes = t[5]},
                                                         ",");
            EXPECT_EQ(answers.time.change, AnswerChange::Hide) << box << " '" << begun << "'";
            EXPECT_EQ(answers.power.change, AnswerChange::Hide) << box << " '" << begun << "'";
        }
    }
}

// The pot's strengths at a reading and a pressure, as the equilibrium gives
// them: no rule of thumb brings the reading to 760 mm Hg first. A wash boils
// at about 93 °C at sea level, a raw spirit of 40 % at about 84 °C, and at the
// ends of the range the pot holds water or the azeotrope.
struct BoilingCase {
    const char* name;
    const char* celsius;
    const char* mmHg;
    const char* shown;  // with decimal commas
};

class BoilingFigures : public ::testing::TestWithParam<BoilingCase> {};

TEST_P(BoilingFigures, FollowTheEquilibrium) {
    const BoilingCase& c = GetParam();
    for (const std::string& separator : kSeparators) {
        const Answer<> answer = BoilingAnswer(
            {shown::WithSeparator(c.celsius, separator), shown::WithSeparator(c.mmHg, separator)},
            separator);
        EXPECT_EQ(answer.change, AnswerChange::Show) << c.name;
        EXPECT_EQ(answer.text, shown::WithSeparator(c.shown, separator)) << c.name;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boiling, BoilingFigures,
    ::testing::Values(
        BoilingCase{"a 10 % wash", "93", "760", "В кубе около 10,1 % спирта, в паре около 53,5 %"},
        BoilingCase{"a raw spirit", "84,1", "760", "В кубе около 40,2 % спирта, в паре около 79,2 %"},
        BoilingCase{"a row of Carey and Lewis", "95,5", "760", "В кубе около 5,9 % спирта, в паре около 40,3 %"},
        BoilingCase{"in the mountains", "90", "600", "В кубе около 4,5 % спирта, в паре около 34,5 %"},
        BoilingCase{"a low pressure", "90", "700", "В кубе около 11,6 % спирта, в паре около 57,0 %"},
        BoilingCase{"the end of a run, decimals", "79,95", "745,5", "В кубе около 73,2 % спирта, в паре около 86,6 %"},
        BoilingCase{"water at 760: 99,97 °C, said 100,0", "100", "760", "В кубе около 0,0 % спирта, в паре около 0,0 %"},
        BoilingCase{"water at 600", "93,5", "600", "В кубе около 0,0 % спирта, в паре около 0,0 %"},
        BoilingCase{"the azeotrope at 760: 78,18 °C, said 78,2", "78,2", "760", "В кубе около 96,4 % спирта, в паре около 96,6 %"},
        BoilingCase{"the azeotrope at 600", "72,3", "600", "В кубе около 97,8 % спирта, в паре около 97,8 %"}));
// clang-format on

struct BoilingRefusalCase {
    const char* name;
    const char* celsius;
    const char* mmHg;
    const char* reason;
};

class BoilingRefusals : public ::testing::TestWithParam<BoilingRefusalCase> {};

TEST_P(BoilingRefusals, ShowTheReason) {
    const BoilingRefusalCase& c = GetParam();
    const Answer<> answer = BoilingAnswer({c.celsius, c.mmHg}, ",");
    EXPECT_EQ(answer.change, AnswerChange::Show) << c.name;
    EXPECT_EQ(answer.text, c.reason) << c.name;
}

const char* const kPressure = "В поле «давление» нужно число от 600 до 800 мм рт. ст.";
const char* const kPotRange = "В поле «температура в кубе» нужно число от 0 до 200 °C";
const char* const kAt760 = "При 760 мм рт. ст. водно-спиртовая смесь кипит от 78,2 до 100,0 °C";
const char* const kAt600 = "При 600 мм рт. ст. водно-спиртовая смесь кипит от 72,3 до 93,5 °C";
const char* const kAt800 = "При 800 мм рт. ст. водно-спиртовая смесь кипит от 79,5 до 101,4 °C";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boiling, BoilingRefusals,
    ::testing::Values(
        BoilingRefusalCase{"below the azeotrope", "78,1", "760", kAt760},
        BoilingRefusalCase{"above water", "100,1", "760", kAt760},
        BoilingRefusalCase{"above water at 600 mm Hg, which boils at 93,5 there", "94", "600", kAt600},
        BoilingRefusalCase{"below the azeotrope at 600 mm Hg", "72,2", "600", kAt600},
        BoilingRefusalCase{"below the azeotrope at 800 mm Hg", "79", "800", kAt800},
        BoilingRefusalCase{"temperature past a double", "1e999", "760", kPotRange},
        BoilingRefusalCase{"temperature below minus a double", "-1e999", "760", kPotRange},
        BoilingRefusalCase{"a point where the comma is meant", "92.5", "760", "В поле «температура в кубе» не число; пишите так: 5,5"},
        BoilingRefusalCase{"a pressure that is no number", "92", "abc", "В поле «давление» не число; пишите так: 5,5"},
        BoilingRefusalCase{"pressure below 600", "92", "599,9", kPressure},
        BoilingRefusalCase{"pressure above 800", "92", "800,1", kPressure},
        BoilingRefusalCase{"pressure past a double", "92", "1e999", kPressure}));
// clang-format on

// An empty box, or one holding a sign alone, is a number still being typed.
TEST(Boiling, ABoxBeingTypedHidesTheAnswer) {
    for (const char* notANumber : {"", "-"}) {
        EXPECT_EQ(BoilingAnswer({notANumber, "760"}, ",").change, AnswerChange::Hide);
        EXPECT_EQ(BoilingAnswer({"92", notANumber}, ",").change, AnswerChange::Hide);
    }
}

}  // namespace
