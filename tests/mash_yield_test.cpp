#include <gtest/gtest.h>

#include "calculators/mash_yield.h"

using namespace calculators;

namespace {

std::string Sentence(const std::string& maximal, const std::string& satisfactory) {
    return "Выход ''абсолютного спирта'' - " + maximal + " мл (максимально), и " + satisfactory +
           " мл (удовлетворительно).";
}

struct YieldCase {
    const char* volume;
    const char* sugar;
    const char* separator;
    const char* maximal;
    const char* satisfactory;
};

class MashYield : public ::testing::TestWithParam<YieldCase> {};

TEST_P(MashYield, Sentence) {
    const YieldCase& c = GetParam();
    EXPECT_EQ(MashYieldAnswer(c.volume, c.sugar, c.separator).text,
              Sentence(c.maximal, c.satisfactory));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MashYield,
    ::testing::Values(YieldCase{"10", "12", ",", "747", "660"},
                      YieldCase{"1", "7", ",", "43", "38"},
                      YieldCase{"10", "10", ",", "623", "550"}, YieldCase{"0", "12", ",", "0", "0"},
                      YieldCase{"-100", "12", ",", "-7476", "-6600"},
                      YieldCase{"10", "12,5", ",", "778", "687"},
                      YieldCase{"10", "12.5", ".", "778", "687"},
                      YieldCase{"9999", "1e20", ",", "6,229377E+24", "5,49945E+24"}));

TEST(MashYield, EmptyWhenABoxHoldsNoNumberOrTheProductOverflows) {
    for (auto [volume, sugar] : {std::pair{"", "12"},
                                 {"10", ""},
                                 {"10", "12abc"},
                                 {"10", "12.5"},
                                 {"9999", "1e306"},
                                 {"10", "1e999"}}) {
        EXPECT_EQ(MashYieldAnswer(volume, sugar, ",").text, "") << volume << " / " << sugar;
    }
}

}  // namespace
