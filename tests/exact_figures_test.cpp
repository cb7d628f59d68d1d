#include "calculators/exact_figures.h"

#include <gtest/gtest.h>

#include "numeric/conversions.h"

using namespace calculators;

namespace {

TEST(ExactFigures, DilutionNamesTheWaterAndTheDrink) {
    EXPECT_EQ(DilutionExactFigure({"1000", "96", "40"}, ","),
              "Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): добавить 1471 мл воды — "
              "доливайте до метки 2400 мл");
    EXPECT_EQ(DilutionExactFigure({"10,5", "96", "40,5"}, ","),
              DilutionExactFigure({"10.5", "96", "40.5"}, "."));
    EXPECT_EQ(DilutionExactFigure({"10", "96", "-5"}, ","),
              "Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)");
    EXPECT_EQ(DilutionExactFigure({"", "96", "40"}, ","), "");
    EXPECT_EQ(DilutionExactFigure({"1000", "96", "4x"}, ","), "");
}

TEST(ExactFigures, EveryBottleLineHasItsSpiritAndWater) {
    const auto figures = BottlingExactFigures("96", "40", ",");
    EXPECT_EQ(figures[9],
              "Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): 417 мл спирта + 613 мл воды; "
              "доливайте воду до 1000 мл");
    EXPECT_EQ(figures[0],
              "Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): 42 мл спирта + 61 мл воды; "
              "доливайте воду до 100 мл");
    // The strengths are read as the bottling routine reads them: 1,5 is 1.
    EXPECT_EQ(BottlingExactFigures("96", "4,5", ",")[0], BottlingExactFigures("96", "4", ",")[0]);
    for (const std::string& figure : BottlingExactFigures("96", "-5", ",")) {
        EXPECT_EQ(figure,
                  "Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)");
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
        CorrectionCase{"40", "10", "Точнее, при 20 °C (OIML R 22): 44,0 %"},
        CorrectionCase{"40", "30", "Точнее, при 20 °C (OIML R 22): 36,0 %"},
        CorrectionCase{"40", "20", "Точнее, при 20 °C (OIML R 22): 40,0 %"},
        CorrectionCase{"96", "10", "Точнее, при 20 °C (OIML R 22): 98,0 %"},
        CorrectionCase{"40", "300",
                       "Точнее не рассчитать: таблицы OIML R 22 не доходят до этой температуры "
                       "(от −20 до +40 °C)"},
        CorrectionCase{"40", "-21",
                       "Точнее не рассчитать: таблицы OIML R 22 не доходят до этой температуры "
                       "(от −20 до +40 °C)"},
        CorrectionCase{
            "-5", "20",
            "Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)"},
        CorrectionCase{
            "99", "5",
            "Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)"},
        CorrectionCase{"", "20", ""}, CorrectionCase{"40", "1e999", ""}));

// The notes in sight carry the same figures and refusals: the dilution's and
// the temperature's in the words of their tooltips, the bottle lines' short.
TEST(ExactNotes, SayWhyAndKeepTheFigures) {
    EXPECT_EQ(DilutionExactNote({"2500", "92", "45"}, ","),
              "Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): добавить 2751 мл воды — "
              "доливайте до метки 5111 мл");
    EXPECT_EQ(DilutionExactNote({"10", "96", "-5"}, ","),
              "Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)");
    EXPECT_EQ(DilutionExactNote({"10", "40", "96"}, ","),
              "Точнее не рассчитать: это не разведение");
    EXPECT_EQ(DilutionExactNote({"", "96", "40"}, ","), "");
    EXPECT_EQ(BottlingExactNotes("96", "40", ",")[9], "точнее: 417 мл спирта + 613 мл воды");
    EXPECT_EQ(BottlingExactNotes("96", "40", ",")[12], "точнее: 1042 мл спирта + 1532 мл воды");
    EXPECT_EQ(BottlingExactNotes("96", "-5", ",")[0], "точнее: нет в таблицах");
    EXPECT_EQ(BottlingExactNotes("96", "0", ",")[0], "точнее: не разведение");
    EXPECT_EQ(BottlingExactFigures("96", "0", ",")[0], "Точнее не рассчитать: это не разведение");
    EXPECT_EQ(CorrectionExactNote("40", "10", ","), "Точнее, при 20 °C (OIML R 22): 44,0 %");
    EXPECT_EQ(CorrectionExactNote("40", "50", ","),
              "Точнее не рассчитать: таблицы OIML R 22 не доходят до этой температуры "
              "(от −20 до +40 °C)");
    EXPECT_EQ(CorrectionExactNote("99", "5", ","),
              "Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)");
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
