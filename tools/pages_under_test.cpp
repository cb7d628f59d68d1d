#include "pages_under_test.h"

namespace {

using S = UseStep;

std::vector<const char*> BottleLines() {
    return {"lbl100", "lbl250", "lbl330",  "lbl500",  "lbl600",  "lbl650", "lbl700",
            "lbl750", "lbl800", "lbl1000", "lbl1250", "lbl1750", "lbl2500"};
}

}  // namespace

const std::vector<PageUnderTest>& PagesUnderTest() {
    static const std::vector<PageUnderTest> pages{
        {"dilution",
         {{"txtMlS", "lblSource", "3000"},
          {"txtDegrS", "lblSource", "99"},
          {"txtDegrR", "lblResult", "99"}},
         {"txtMlS", "txtDegrS", "txtDegrR"},
         "cmdGo",
         {"lblProcess"},
         {{S::Type, "txtMlS", "1000"}, {S::Type, "txtDegrS", "96"}, {S::Type, "txtDegrR", "40"}}},
        {"bottling",
         {{"txtBefore", "lblConditions", "99", 0}, {"txtAfter", "lblConditions", "99", 1}},
         {"txtBefore", "txtAfter"},
         "cmdGoo",
         BottleLines(),
         {{S::Type, "txtBefore", "96"}, {S::Type, "txtAfter", "40"}}},
        {"mash-yield",
         {{"txtVolMash", "Label3", "3000"}, {"txtDegrSuc", "Label3", "40"}},
         {"txtVolMash", "txtDegrSuc"},
         "cmdGooo",
         {"lblACFruit"},
         {{S::Press, "cmdGooo"}}},
        {"temperature-correction",
         {{"txtGrad", "Label1_0", "", 0}, {"txtTemp", "Label1_0", "", 1}},
         {"txtTemp", "txtGrad"},
         "cmdGoooo",
         {"lblCorrection"},
         {{S::Type, "txtGrad", "40"}, {S::Type, "txtTemp", "10"}}},
        // Brix 20 lies at 5348 twips.
        {"refractometer",
         {},
         {"sldBrix"},
         nullptr,
         {"txtBrix", "txtSahar", "txtSpirt"},
         {{S::PointAt, nullptr, "", 5348}},
         true},
        {"sweetening",
         {{"txtJuiceVol", "Label1_2", "", 0, false},
          {"txtJuicePerc", "Label1_2", "", 2, false},
          {"txtMashVol", "Label1_5", "", 0, false},
          {"txtMashPerc", "Label1_5", "", 2, false}},
         {"txtJuiceVol", "txtJuicePerc", "txtMashVol", "txtMashPerc"},
         "cmdGoSaharJuice",
         {"lblSaharJuice"},
         {{S::Type, "txtJuiceVol", "1000"},
          {S::Type, "txtJuicePerc", "10"},
          {S::Type, "txtMashVol", "1500"},
          {S::Type, "txtMashPerc", "20"},
          {S::Press, "cmdGoSaharJuice"}}},
        {"power-regulator",
         {{"txtPower", "Label1_1", "", 0},
          {"txtPowerNeed", "Label1_3", "", 0},
          {"txtVolt", nullptr, "", 0, false}},
         {"txtPower", "txtVolt", "txtPowerNeed", "scrPowerNeed"},
         nullptr,
         {"txtVolt"},
         {{S::Scroll, "scrPowerNeed", "", 1475}}},
        {"mixing",
         {{"txtMixVol1", "lblMixSentence", "", 0},
          {"txtMixDegr1", "lblMixSentence", "", 1},
          {"txtMixVol2", "lblMixSentence", "", 2},
          {"txtMixDegr2", "lblMixSentence", "", 3},
          {"txtUpVol", "lblUpSentence", "", 0},
          {"txtUpDegr", "lblUpSentence", "", 1},
          {"txtUpSpirit", "lblUpSentence", "", 2},
          {"txtUpTarget", "lblUpSentence", "", 3},
          {"txtMakeVol", "lblMakeSentence", "", 0},
          {"txtMakeDegr", "lblMakeSentence", "", 1},
          {"txtMakeSpirit", "lblMakeSentence", "", 2}},
         {"txtMixVol1", "txtMixDegr1", "txtMixVol2", "txtMixDegr2", "txtUpVol", "txtUpDegr",
          "txtUpSpirit", "txtUpTarget", "txtMakeVol", "txtMakeDegr", "txtMakeSpirit"},
         "cmdMix",
         {"lblMix", "lblUp", "lblMake"},
         {{S::Press, "cmdMix"}}},
    };
    return pages;
}
