#include "pages/mixing_page.h"

MixingPage::MixingPage(QWidget* page, const PageContext& context) : SentencePage(page, context) {
    describe(kName);
    constexpr double kMixTop = 1152;
    constexpr double kUpTop = 2772;
    constexpr double kMakeTop = 4392;
    // The sentences come first so that the boxes lie above them.
    const QString volume = run(BoxKind::Volume);
    const QString strength = run(BoxKind::Strength);
    const form::Label* mix =
        sentence("lblMixSentence", kMixTop,
                 QStringLiteral("Смешиваем") + volume + QStringLiteral("мл спирта крепостью") +
                     strength + QStringLiteral("° и") + volume +
                     QStringLiteral("мл спирта крепостью") + strength + QStringLiteral("°"));
    const form::Label* up =
        sentence("lblUpSentence", kUpTop,
                 QStringLiteral("Имеется") + volume + QStringLiteral("мл крепостью") + strength +
                     QStringLiteral("°, добавляем спирт крепостью") + strength +
                     QStringLiteral("° до крепости") + strength + QStringLiteral("°"));
    const form::Label* make = sentence(
        "lblMakeSentence", kMakeTop,
        QStringLiteral("Нужно получить") + volume + QStringLiteral("мл крепостью") + strength +
            QStringLiteral("° из спирта крепостью") + strength + QStringLiteral("°"));
    txtMixVol1_ = box("txtMixVol1", mix, kMixTop, 0, BoxKind::Volume);
    txtMixDegr1_ = box("txtMixDegr1", mix, kMixTop, 1, BoxKind::Strength);
    txtMixVol2_ = box("txtMixVol2", mix, kMixTop, 2, BoxKind::Volume);
    txtMixDegr2_ = box("txtMixDegr2", mix, kMixTop, 3, BoxKind::Strength);
    txtUpVol_ = box("txtUpVol", up, kUpTop, 0, BoxKind::Volume);
    txtUpDegr_ = box("txtUpDegr", up, kUpTop, 1, BoxKind::Strength);
    txtUpSpirit_ = box("txtUpSpirit", up, kUpTop, 2, BoxKind::Strength);
    txtUpTarget_ = box("txtUpTarget", up, kUpTop, 3, BoxKind::Strength, BoxRole::Wanted);
    txtMakeVol_ = box("txtMakeVol", make, kMakeTop, 0, BoxKind::Volume, BoxRole::Wanted);
    txtMakeDegr_ = box("txtMakeDegr", make, kMakeTop, 1, BoxKind::Strength, BoxRole::Wanted);
    txtMakeSpirit_ = box("txtMakeSpirit", make, kMakeTop, 2, BoxKind::Strength);
    lblMix_ = answer("lblMix", kMixTop + kAnswerDrop, kTwoLines);
    lblUp_ = answer("lblUp", kUpTop + kAnswerDrop, kTwoLines);
    lblMake_ = answer("lblMake", kMakeTop + kAnswerDrop, kTwoLines);
    footNote("lblMixNote",
             QStringLiteral("Точно, с учётом сжатия смеси (OIML R 22, 20 °C): объёмы не "
                            "складываются — доливайте до метки"),
             1, Qt::black);
    auto* cmdMix = calculatePicture("cmdMix");

    txtMixVol1_->setAccessibleName(QStringLiteral("Смешиваем … мл спирта"));
    txtMixDegr1_->setAccessibleName(QStringLiteral("Смешиваем спирт крепостью … °"));
    txtMixVol2_->setAccessibleName(QStringLiteral("И … мл второго спирта"));
    txtMixDegr2_->setAccessibleName(QStringLiteral("Второй спирт крепостью … °"));
    txtUpVol_->setAccessibleName(QStringLiteral("Имеется … мл"));
    txtUpDegr_->setAccessibleName(QStringLiteral("Имеется крепостью … °"));
    txtUpSpirit_->setAccessibleName(QStringLiteral("Добавляем спирт крепостью … °"));
    txtUpTarget_->setAccessibleName(QStringLiteral("До крепости … °"));
    txtMakeVol_->setAccessibleName(QStringLiteral("Нужно получить … мл"));
    txtMakeDegr_->setAccessibleName(QStringLiteral("Нужно получить крепостью … °"));
    txtMakeSpirit_->setAccessibleName(QStringLiteral("Из спирта крепостью … °"));
    declareAnswer({lblMix_});
    declareAnswer({lblUp_});
    declareAnswer({lblMake_});
    tabOrder({txtMixVol1_, txtMixDegr1_, txtMixVol2_, txtMixDegr2_, txtUpVol_, txtUpDegr_,
              txtUpSpirit_, txtUpTarget_, txtMakeVol_, txtMakeDegr_, txtMakeSpirit_});

    txtMixVol1_->setText(QStringLiteral("1000"));
    txtMixDegr1_->setText(QStringLiteral("96"));
    txtMixVol2_->setText(QStringLiteral("1000"));
    txtMixDegr2_->setText(QStringLiteral("40"));
    txtUpVol_->setText(QStringLiteral("1000"));
    txtUpDegr_->setText(QStringLiteral("35"));
    txtUpSpirit_->setText(QStringLiteral("96"));
    txtUpTarget_->setText(QStringLiteral("40"));
    txtMakeVol_->setText(QStringLiteral("700"));
    txtMakeDegr_->setText(QStringLiteral("40"));
    txtMakeSpirit_->setText(QStringLiteral("96"));
    recalculateAll();

    // Each block follows its own boxes; the picture and Return in any box run
    // all three again.
    followEdits({txtMixVol1_, txtMixDegr1_, txtMixVol2_, txtMixDegr2_},
                &MixingPage::recalculateBlend);
    followEdits({txtUpVol_, txtUpDegr_, txtUpSpirit_, txtUpTarget_},
                &MixingPage::recalculateStrengthening);
    followEdits({txtMakeVol_, txtMakeDegr_, txtMakeSpirit_}, &MixingPage::recalculateMaking);
    calculateOn(cmdMix,
                {txtMixVol1_, txtMixDegr1_, txtMixVol2_, txtMixDegr2_, txtUpVol_, txtUpDegr_,
                 txtUpSpirit_, txtUpTarget_, txtMakeVol_, txtMakeDegr_, txtMakeSpirit_},
                &MixingPage::recalculateAll);
}

void MixingPage::recalculateAll() {
    recalculateBlend();
    recalculateStrengthening();
    recalculateMaking();
}

void MixingPage::recalculateBlend() {
    present(lblMix_, calculators::BlendAnswer(
                         {
                             .firstMl = form::ToUtf8(txtMixVol1_->text()),
                             .firstStrength = form::ToUtf8(txtMixDegr1_->text()),
                             .secondMl = form::ToUtf8(txtMixVol2_->text()),
                             .secondStrength = form::ToUtf8(txtMixDegr2_->text()),
                         },
                         context_.separator()));
}

void MixingPage::recalculateStrengthening() {
    present(lblUp_, calculators::StrengtheningAnswer(
                        {
                            .mixtureMl = form::ToUtf8(txtUpVol_->text()),
                            .mixtureStrength = form::ToUtf8(txtUpDegr_->text()),
                            .spiritStrength = form::ToUtf8(txtUpSpirit_->text()),
                            .targetStrength = form::ToUtf8(txtUpTarget_->text()),
                        },
                        context_.separator()));
}

void MixingPage::recalculateMaking() {
    present(lblMake_, calculators::MakingAnswer(
                          {
                              .drinkMl = form::ToUtf8(txtMakeVol_->text()),
                              .targetStrength = form::ToUtf8(txtMakeDegr_->text()),
                              .spiritStrength = form::ToUtf8(txtMakeSpirit_->text()),
                          },
                          context_.separator()));
}
