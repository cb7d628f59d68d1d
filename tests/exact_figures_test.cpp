#include "calculators/exact_figures.h"

#include <gtest/gtest.h>

#include "numeric/conversions.h"

using namespace calculators;

namespace {

TEST(ExactFigures, DilutionNamesTheWaterAndTheDrink) {
    EXPECT_EQ(DilutionExactFigure({"1000", "96", "40"}, ","),
              "Точно (OIML, 20 °C): добавить 1471 мл воды, выйдет 2400 мл");
    EXPECT_EQ(DilutionExactFigure({"10,5", "96", "40,5"}, ","),
              DilutionExactFigure({"10.5", "96", "40.5"}, "."));
    EXPECT_EQ(DilutionExactFigure({"10", "96", "-5"}, ","),
              "Точно (OIML): такой крепости нет в таблицах (от 0 до 100 %)");
    EXPECT_EQ(DilutionExactFigure({"", "96", "40"}, ","), "");
    EXPECT_EQ(DilutionExactFigure({"1000", "96", "4x"}, ","), "");
}

TEST(ExactFigures, EveryBottleLineHasItsSpiritAndWater) {
    const auto figures = BottlingExactFigures("96", "40", ",");
    EXPECT_EQ(figures[9], "Точно (OIML, 20 °C): 417 мл спирта + 613 мл воды");  // 1000 ml
    EXPECT_EQ(figures[0], "Точно (OIML, 20 °C): 42 мл спирта + 61 мл воды");    // 100 ml
    // The strengths are read as the bottling routine reads them: 1,5 is 1.
    EXPECT_EQ(BottlingExactFigures("96", "4,5", ",")[0], BottlingExactFigures("96", "4", ",")[0]);
    for (const std::string& figure : BottlingExactFigures("96", "-5", ",")) {
        EXPECT_EQ(figure, "Точно (OIML): такой крепости нет в таблицах (от 0 до 100 %)");
    }
}

struct CorrectionCase {
    const char* strength;
    const char* temperature;
    const char* figure;
};

class CorrectionFigure : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(CorrectionFigure, Is) {
    const CorrectionCase& c = GetParam();
    EXPECT_EQ(CorrectionExactFigure(c.strength, c.temperature, ","), c.figure)
        << c.strength << " at " << c.temperature;
}

INSTANTIATE_TEST_SUITE_P(
    Readings, CorrectionFigure,
    ::testing::Values(
        CorrectionCase{"40", "10", "Точно (OIML): 44,0 % при 20 °C"},
        CorrectionCase{"40", "30", "Точно (OIML): 36,0 % при 20 °C"},
        CorrectionCase{"40", "20", "Точно (OIML): 40,0 % при 20 °C"},
        CorrectionCase{"96", "10", "Точно (OIML): 98,0 % при 20 °C"},
        CorrectionCase{"40", "300",
                       "Точно (OIML): таблицы не доходят до этой температуры (от −20 до +40 °C)"},
        CorrectionCase{"40", "-21",
                       "Точно (OIML): таблицы не доходят до этой температуры (от −20 до +40 °C)"},
        CorrectionCase{"-5", "20", "Точно (OIML): такой крепости нет в таблицах (от 0 до 100 %)"},
        CorrectionCase{"99", "5", "Точно (OIML): такой крепости нет в таблицах (от 0 до 100 %)"},
        CorrectionCase{"", "20", ""}, CorrectionCase{"40", "1e999", ""}));

// The notes in sight carry the same figures and refusals, in their own words.
TEST(ExactNotes, SayWhyAndKeepTheFigures) {
    EXPECT_EQ(DilutionExactNote({"2500", "92", "45"}, ","),
              "С учётом сжатия смеси (OIML R 22, 20 °C): добавить 2751 мл воды, выйдет 5111 мл");
    EXPECT_EQ(DilutionExactNote({"10", "96", "-5"}, ","),
              "С учётом сжатия смеси (OIML R 22): такой крепости нет в таблицах (от 0 до 100 %)");
    EXPECT_EQ(DilutionExactNote({"10", "40", "96"}, ","),
              "С учётом сжатия смеси (OIML R 22): это не разведение");
    EXPECT_EQ(DilutionExactNote({"", "96", "40"}, ","), "");
    EXPECT_EQ(BottlingExactNotes("96", "40", ",")[9], "по OIML R 22: 417 мл спирта + 613 мл воды");
    EXPECT_EQ(BottlingExactNotes("96", "-5", ",")[0], "по OIML R 22: нет в таблицах");
    EXPECT_EQ(BottlingExactNotes("96", "0", ",")[0], "по OIML R 22: не разведение");
    EXPECT_EQ(CorrectionExactNote("40", "10", ","),
              "Истинная крепость при 20 °C (OIML R 22): 44,0 %");
    EXPECT_EQ(CorrectionExactNote("40", "50", ","),
              "Таблицы OIML R 22 не доходят до этой температуры (от −20 до +40 °C)");
    EXPECT_EQ(CorrectionExactNote("99", "5", ","),
              "Таблицы OIML R 22 не доходят до этой крепости (от 0 до 100 %)");
    EXPECT_EQ(CorrectionExactNote("40", "1e999", ","), "");
}

TEST(TextWithDecimals, RoundsAndKeepsEveryDecimal) {
    EXPECT_EQ(numeric::TextWithDecimals(43.978, 1, ","), "44,0");
    EXPECT_EQ(numeric::TextWithDecimals(35.976, 1, "."), "36.0");
    EXPECT_EQ(numeric::TextWithDecimals(-0.04, 1, ","), "0,0");
    EXPECT_EQ(numeric::TextWithDecimals(1470.53, 0, ","), "1471");
    EXPECT_EQ(numeric::TextWithDecimals(-202.6, 0, ","), "-203");
    EXPECT_EQ(numeric::TextWithDecimals(1e300, 0, ",").size(), 301u);
}

}  // namespace
