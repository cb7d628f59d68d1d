#include "pages/cuts_page.h"

#include "calculators/cuts.h"

CutsPage::CutsPage(QWidget* page, const PageContext& context) : SentencePage(page, context) {
    describe(kName);
    constexpr double kRawTop = 1152;
    constexpr double kHeadsTop = kRawTop + kLineStep;
    constexpr double kTailsTop = kHeadsTop + kLineStep;
    constexpr double kHeartsTop = kTailsTop + kLineStep;
    constexpr double kCutsTop = kHeartsTop + kAnswerDrop + 96;
    constexpr double kDrinkTop = kCutsTop + kTwoLines + 48;
    const QString volume = run(BoxKind::Volume);
    const QString strength = run(BoxKind::Strength);
    // The sentences come first so that the boxes lie above them.
    const auto* raw =
        sentence("lblCutRawSentence", kRawTop,
                 QStringLiteral("Имеется") + volume + QStringLiteral("л спирта-сырца крепостью") +
                     strength + QStringLiteral("°"));
    const auto* heads = sentence("lblCutHeadsSentence", kHeadsTop,
                                 QStringLiteral("Головы:") + strength +
                                     QStringLiteral("% абсолютного спирта, крепость") + strength +
                                     QStringLiteral("°"));
    const auto* tails = sentence("lblCutTailsSentence", kTailsTop,
                                 QStringLiteral("Хвосты:") + strength +
                                     QStringLiteral("% абсолютного спирта, крепость") + strength +
                                     QStringLiteral("°"));
    const auto* hearts =
        sentence("lblCutHeartsSentence", kHeartsTop,
                 QStringLiteral("Тело отбираем крепостью") + strength +
                     QStringLiteral("° и разводим до") + strength + QStringLiteral("°"));
    txtCutVol_ = box("txtCutVol", raw, kRawTop, 0, BoxKind::Volume);
    txtCutDegr_ = box("txtCutDegr", raw, kRawTop, 1, BoxKind::Strength);
    txtHeadsShare_ = box("txtHeadsShare", heads, kHeadsTop, 0, BoxKind::Strength);
    txtHeadsDegr_ = box("txtHeadsDegr", heads, kHeadsTop, 1, BoxKind::Strength);
    txtTailsShare_ = box("txtTailsShare", tails, kTailsTop, 0, BoxKind::Strength);
    txtTailsDegr_ = box("txtTailsDegr", tails, kTailsTop, 1, BoxKind::Strength);
    txtHeartsDegr_ = box("txtHeartsDegr", hearts, kHeartsTop, 0, BoxKind::Strength);
    txtDrinkDegr_ = box("txtDrinkDegr", hearts, kHeartsTop, 1, BoxKind::Strength);
    lblCuts_ = answer("lblCuts", kCutsTop, kTwoLines);
    lblCutsDrink_ = answer("lblCutsDrink", kDrinkTop, kTwoLines);
    footNote("lblCutsNote",
             QStringLiteral("Головы обычно 8–15 % абсолютного спирта (из фруктов больше), хвосты "
                            "10–15 %; объёмы и крепости при 20 °C"));
    auto* cmdCuts = calculatePicture("cmdCuts");

    txtCutVol_->setAccessibleName(QStringLiteral("Имеется … л спирта-сырца"));
    txtCutDegr_->setAccessibleName(QStringLiteral("Спирт-сырец крепостью … °"));
    txtHeadsShare_->setAccessibleName(QStringLiteral("Головы: … % абсолютного спирта"));
    txtHeadsDegr_->setAccessibleName(QStringLiteral("Головы крепостью … °"));
    txtTailsShare_->setAccessibleName(QStringLiteral("Хвосты: … % абсолютного спирта"));
    txtTailsDegr_->setAccessibleName(QStringLiteral("Хвосты крепостью … °"));
    txtHeartsDegr_->setAccessibleName(QStringLiteral("Тело отбираем крепостью … °"));
    txtDrinkDegr_->setAccessibleName(QStringLiteral("Тело разводим до … °"));
    declareAnswer({lblCuts_});
    declareAnswer({lblCutsDrink_});
    tabOrder({txtCutVol_, txtCutDegr_, txtHeadsShare_, txtHeadsDegr_, txtTailsShare_, txtTailsDegr_,
              txtHeartsDegr_, txtDrinkDegr_});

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
        {
            .rawLitres = form::ToUtf8(txtCutVol_->text()),
            .rawStrength = form::ToUtf8(txtCutDegr_->text()),
            .headsShare = form::ToUtf8(txtHeadsShare_->text()),
            .headsStrength = form::ToUtf8(txtHeadsDegr_->text()),
            .tailsShare = form::ToUtf8(txtTailsShare_->text()),
            .tailsStrength = form::ToUtf8(txtTailsDegr_->text()),
            .heartsStrength = form::ToUtf8(txtHeartsDegr_->text()),
            .drinkStrength = form::ToUtf8(txtDrinkDegr_->text()),
        },
        context_.separator());
    present(lblCuts_, answers.cuts);
    present(lblCutsDrink_, answers.drink);
}
