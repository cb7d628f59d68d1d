#include <gtest/gtest.h>

#include "calculators/sweetening.h"

using namespace calculators;

namespace {

struct ShowCase {
    SweeteningTexts texts;
    const char* separator;
    const char* syrup;
    const char* sugar;
};

class SweeteningShows : public ::testing::TestWithParam<ShowCase> {};

TEST_P(SweeteningShows, Answer) {
    const ShowCase& c = GetParam();
    const Answer<> out = SweeteningAnswer(c.texts, c.separator);
    ASSERT_EQ(out.change, AnswerChange::Show);
    EXPECT_EQ(out.text,
              std::string("Добавить ") + c.syrup + " мл сиропа с " + c.sugar + " гр. сахара.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweeteningShows,
    ::testing::Values(ShowCase{{"1000", "10", "1500", "20"}, ",", "500", "200"},
                      ShowCase{{"1000", "10", "2000", "5"}, ",", "1000", "0"},
                      ShowCase{{"150", "5", "300", "10"}, ",", "150", "22,5"},
                      ShowCase{{"150", "5", "300", "10"}, ".", "150", "22.5"},
                      ShowCase{{"1000", "10", "1000", "20"}, ",", "0", "100"},
                      ShowCase{{"1e5", "10", "2e5", "20"}, ",", "100000", "30000"}));

struct ActionCase {
    SweeteningTexts texts;
    const char* separator;
    AnswerChange change;
    bool beep;
};

class SweeteningRefuses : public ::testing::TestWithParam<ActionCase> {};

TEST_P(SweeteningRefuses, Action) {
    const ActionCase& c = GetParam();
    const Answer<> out = SweeteningAnswer(c.texts, c.separator);
    EXPECT_EQ(out.change, c.change);
    EXPECT_EQ(out.beep, c.beep);
    EXPECT_EQ(out.text, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweeteningRefuses,
    ::testing::Values(
        ActionCase{{"", "", "", ""}, ",", AnswerChange::Hide, true},
        ActionCase{{"1000", "10", "1500", "0"}, ",", AnswerChange::Hide, true},
        ActionCase{{"abc", "10", "1500", "20"}, ",", AnswerChange::Hide, true},
        ActionCase{{"1000", "10", "1000", "5"}, ",", AnswerChange::Keep, false},  // less sugar
        ActionCase{{"1000", "5", "500", "20"}, ",", AnswerChange::Keep, false},   // less volume
        ActionCase{{"12abc", "10", "1500", "20"}, ",", AnswerChange::Hide, true},
        ActionCase{{"1.5", "10", "1500", "20"}, ",", AnswerChange::Hide, true},
        ActionCase{{"1e999", "10", "1500", "20"}, ",", AnswerChange::Hide, true},
        ActionCase{{"1000", "10", "1e308", "99"}, ",", AnswerChange::Hide, true}));

}  // namespace
