/*
 * Calls DilutionAnswer directly with the three box texts and a separator, and checks the change it
 * asks for. That change is Show (with drink and water written into DilutionFields and a sentence),
 * Hide, or Keep. The Show cases run as a parameterised suite over ShownCase rows, and the Hide and
 * Keep cases loop over fixed arrays, printing the texts of any row that fails.
 */
#include <gtest/gtest.h>

#include "calculators/dilution.h"

using namespace calculators;

namespace {

// One Show case: the three texts, the separator they are parsed with, and the expected whole
// millilitres of drink and water.
struct ShownCase {
    DilutionTexts texts;
    const char* separator;
    int drink;
    int water;
};

class DilutionShows : public ::testing::TestWithParam<ShownCase> {};

TEST_P(DilutionShows, DrinkAndWater) {
    const ShownCase& c = GetParam();
    DilutionFields fields;
    // fields is written by the answer: after a Show it holds the drink and water volumes that are
    // also in the text.
    const Answer<> out = DilutionAnswer(c.texts, c.separator, fields);
    ASSERT_EQ(out.change, AnswerChange::Show);
    EXPECT_EQ(fields.drinkMl, c.drink);
    EXPECT_EQ(fields.waterMl, c.water);
    // The sentence repeats the target text unchanged, so "40,5" appears as typed.
    EXPECT_EQ(out.text, "Выход - " + std::to_string(c.drink) + " мл " + c.texts.targetStrength +
                            "° напитка (добавить " + std::to_string(c.water) + " мл воды)");
}

// 1000 at 100° to 40° gives 2500 and 1500; 1000 at 40° to 5° gives 8000 and 7000; 9999 to 30°
// gives 31997, just below 32767.
INSTANTIATE_TEST_SUITE_P(
    Cases, DilutionShows,
    ::testing::Values(ShownCase{{"1000", "96", "40"}, ",", 2400, 1400},
                      ShownCase{{"100", "96", "45"}, ",", 213, 113},
                      ShownCase{{"10,5", "96", "40"}, ",", 25, 14},  // 14.5 goes to even
                      ShownCase{{"10.5", "96", "40"}, ".", 25, 14},
                      ShownCase{{"1000", "100", "40"}, ",", 2500, 1500},
                      ShownCase{{"1000", "40", "5"}, ",", 8000, 7000},
                      ShownCase{{"1000", "96", "40,5"}, ",", 2370, 1370},
                      ShownCase{{"9999", "96", "30"}, ",", 31997, 21998},
                      ShownCase{{"10", "96", "-5"}, ",", -192, -202},
                      ShownCase{{"1000", "96", "4"}, ",", 24000, 23000}));

// Hide covers a target equal to or above the spirit, and any box that is empty or does not parse,
// such as "4o" or a point under a comma.
TEST(Dilution, HidesWhenTheTargetIsNotBelowOrABoxHoldsNoNumber) {
    const DilutionTexts cases[] = {
        {"1000", "40", "40"}, {"1000", "40", "96"}, {"", "96", "40"},     {"1000", "", "40"},
        {"1000", "96", ""},   {"1000", "96", "4o"}, {"10.5", "96", "40"},  // a point under a comma
                                                                           // locale
    };
    for (const auto& texts : cases) {
        DilutionFields fields;
        EXPECT_EQ(DilutionAnswer(texts, ",", fields).change, AnswerChange::Hide)
            << texts.spiritMl << '|' << texts.spiritStrength << '|' << texts.targetStrength;
    }
}

// Keep covers a zero target, 0/0, drinks past 32767 (9999 × 96 ÷ 29 ≈ 33100) and a spirit strength
// too large to compute with.
TEST(Dilution, KeepsTheAnswerOnDivisionByZeroAndSixteenBitOverflow) {
    const DilutionTexts cases[] = {
        {"1000", "96", "0"},   // division by zero
        {"0", "96", "0"},      // 0/0
        {"9999", "96", "2"},   // drink beyond 32767
        {"9999", "96", "29"},  // drink beyond 32767
        {"1000", "1e308", "1"},
    };
    for (const auto& texts : cases) {
        // Fields start non-zero so that a Keep meets earlier figures; only the change is checked.
        DilutionFields fields{123, 45};
        EXPECT_EQ(DilutionAnswer(texts, ",", fields).change, AnswerChange::Keep)
            << texts.targetStrength;
    }
}

}  // namespace
