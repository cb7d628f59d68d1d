#include "pages/cuts_page.h"

#include "calculators/cuts.h"
#include "form/announcer.h"
#include "pages/sentence_look.h"

using namespace sentence_look;

CutsPage::CutsPage(QWidget* page, const PageContext& context) : PageBinding(context) {
    constexpr double kRawTop = 1152;
    constexpr double kHeadsTop = kRawTop + kLineStep;
    constexpr double kTailsTop = kHeadsTop + kLineStep;
    constexpr double kHeartsTop = kTailsTop + kLineStep;
    constexpr double kCutsTop = kHeartsTop + kAnswerDrop + 96;
    constexpr double kDrinkTop = kCutsTop + kTwoLines + 48;
    const QString volume = Run(BoxKind::Volume);
    const QString strength = Run(BoxKind::Strength);
    // The sentences come first so that the boxes lie above them.
    const auto* raw =
        Sentence(page, "lblCutRawSentence", kRawTop,
                 QStringLiteral("Имеется") + volume + QStringLiteral("л спирта-сырца крепостью") +
                     strength + QStringLiteral("°"));
    const auto* heads = Sentence(page, "lblCutHeadsSentence", kHeadsTop,
                                 QStringLiteral("Головы:") + strength +
                                     QStringLiteral("% абсолютного спирта, крепость") + strength +
                                     QStringLiteral("°"));
    const auto* tails = Sentence(page, "lblCutTailsSentence", kTailsTop,
                                 QStringLiteral("Хвосты:") + strength +
                                     QStringLiteral("% абсолютного спирта, крепость") + strength +
                                     QStringLiteral("°"));
    const auto* hearts =
        Sentence(page, "lblCutHeartsSentence", kHeartsTop,
                 QStringLiteral("Тело отбираем крепостью") + strength +
                     QStringLiteral("° и разводим до") + strength + QStringLiteral("°"));
    txtCutVol_ = Box(page, "txtCutVol", raw, kRawTop, 0, BoxKind::Volume);
    txtCutDegr_ = Box(page, "txtCutDegr", raw, kRawTop, 1, BoxKind::Strength);
    txtHeadsShare_ = Box(page, "txtHeadsShare", heads, kHeadsTop, 0, BoxKind::Strength);
    txtHeadsDegr_ = Box(page, "txtHeadsDegr", heads, kHeadsTop, 1, BoxKind::Strength);
    txtTailsShare_ = Box(page, "txtTailsShare", tails, kTailsTop, 0, BoxKind::Strength);
    txtTailsDegr_ = Box(page, "txtTailsDegr", tails, kTailsTop, 1, BoxKind::Strength);
    txtHeartsDegr_ = Box(page, "txtHeartsDegr", hearts, kHeartsTop, 0, BoxKind::Strength);
    txtDrinkDegr_ = Box(page, "txtDrinkDegr", hearts, kHeartsTop, 1, BoxKind::Strength);
    lblCuts_ = Answer(page, "lblCuts", kCutsTop, kTwoLines);
    lblCutsDrink_ = Answer(page, "lblCutsDrink", kDrinkTop, kTwoLines);
    FootLine(page, "lblCutsNote",
             QStringLiteral("Головы обычно 8–15 % абсолютного спирта (из фруктов больше), хвосты "
                            "10–15 %; объёмы и крепости при 20 °C"));
    auto* cmdCuts = CalculatePicture(page, "cmdCuts", context);

    txtCutVol_->setAccessibleName(QStringLiteral("Имеется … л спирта-сырца"));
    txtCutDegr_->setAccessibleName(QStringLiteral("Спирт-сырец крепостью … °"));
    txtHeadsShare_->setAccessibleName(QStringLiteral("Головы: … % абсолютного спирта"));
    txtHeadsDegr_->setAccessibleName(QStringLiteral("Головы крепостью … °"));
    txtTailsShare_->setAccessibleName(QStringLiteral("Хвосты: … % абсолютного спирта"));
    txtTailsDegr_->setAccessibleName(QStringLiteral("Хвосты крепостью … °"));
    txtHeartsDegr_->setAccessibleName(QStringLiteral("Тело отбираем крепостью … °"));
    txtDrinkDegr_->setAccessibleName(QStringLiteral("Тело разводим до … °"));
    form::DeclareAnswer({lblCuts_});
    form::DeclareAnswer({lblCutsDrink_});
    binding::TabOrder({txtCutVol_, txtCutDegr_, txtHeadsShare_, txtHeadsDegr_, txtTailsShare_,
                       txtTailsDegr_, txtHeartsDegr_, txtDrinkDegr_});

    txtCutVol_->setText(QStringLiteral("10"));
    txtCutDegr_->setText(QStringLiteral("40"));
    txtHeadsShare_->setText(QStringLiteral("10"));
    txtHeadsDegr_->setText(QStringLiteral("80"));
    txtTailsShare_->setText(QStringLiteral("10"));
    txtTailsDegr_->setText(QStringLiteral("30"));
    txtHeartsDegr_->setText(QStringLiteral("70"));
    txtDrinkDegr_->setText(QStringLiteral("40"));
    recalculate();
    recalculateOn({txtCutVol_, txtCutDegr_, txtHeadsShare_, txtHeadsDegr_, txtTailsShare_,
                   txtTailsDegr_, txtHeartsDegr_, txtDrinkDegr_},
                  cmdCuts, &CutsPage::recalculate);
}

void CutsPage::recalculate() {
    const calculators::CutsAnswers answers = calculators::CutsAnswer(
        {form::ToUtf8(txtCutVol_->text()), form::ToUtf8(txtCutDegr_->text()),
         form::ToUtf8(txtHeadsShare_->text()), form::ToUtf8(txtHeadsDegr_->text()),
         form::ToUtf8(txtTailsShare_->text()), form::ToUtf8(txtTailsDegr_->text()),
         form::ToUtf8(txtHeartsDegr_->text()), form::ToUtf8(txtDrinkDegr_->text())},
        context_.separator());
    present(lblCuts_, answers.cuts);
    present(lblCutsDrink_, answers.drink);
}
