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
    const SweeteningOutcome out = Sweeten(c.texts, c.separator);
    ASSERT_EQ(out.action, SweeteningAction::Show);
    EXPECT_EQ(out.answer,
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
    SweeteningAction action;
};

class SweeteningRefuses : public ::testing::TestWithParam<ActionCase> {};

TEST_P(SweeteningRefuses, Action) {
    const ActionCase& c = GetParam();
    const SweeteningOutcome out = Sweeten(c.texts, c.separator);
    EXPECT_EQ(out.action, c.action);
    EXPECT_EQ(out.answer, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweeteningRefuses,
    ::testing::Values(
        ActionCase{{"", "", "", ""}, ",", SweeteningAction::HideAndBeep},
        ActionCase{{"1000", "10", "1500", "0"}, ",", SweeteningAction::HideAndBeep},
        ActionCase{{"abc", "10", "1500", "20"}, ",", SweeteningAction::HideAndBeep},
        ActionCase{{"1000", "10", "1000", "5"}, ",", SweeteningAction::Keep},  // less sugar
        ActionCase{{"1000", "5", "500", "20"}, ",", SweeteningAction::Keep},   // less volume
        ActionCase{{"12abc", "10", "1500", "20"}, ",", SweeteningAction::HideAndBeep},
        ActionCase{{"1.5", "10", "1500", "20"}, ",", SweeteningAction::HideAndBeep},
        ActionCase{{"1e999", "10", "1500", "20"}, ",", SweeteningAction::HideAndBeep},
        ActionCase{{"1000", "10", "1e308", "99"}, ",", SweeteningAction::HideAndBeep}));

}  // namespace
