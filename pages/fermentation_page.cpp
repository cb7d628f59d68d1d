#include "pages/fermentation_page.h"

#include "calculators/fermentation.h"

FermentationPage::FermentationPage(QWidget* page, const PageContext& context)
    : SentencePage(page, context) {
    describe(kName);
    constexpr double kRefractometerTop = 1152;
    constexpr double kRefractoTop = kRefractometerTop + kAnswerDrop;
    constexpr double kHydrometerTop = kRefractoTop + kTwoLines + 300;
    constexpr double kHydroTop = kHydrometerTop + kAnswerDrop;
    const QString strength = run(BoxKind::Strength);
    const auto* refractometer = sentence(
        "lblRefractoSentence", kRefractometerTop,
        QStringLiteral("Рефрактометр до брожения") + strength + QStringLiteral("% Brix, после") +
            strength + QStringLiteral("% Brix, поправка на сусло") + strength);
    const auto* hydrometer = sentence("lblHydroSentence", kHydrometerTop,
                                      QStringLiteral("Ареометр (плотность): до брожения") +
                                          strength + QStringLiteral("и после") + strength);
    txtBrixBefore_ = box("txtBrixBefore", refractometer, kRefractometerTop, 0, BoxKind::Strength);
    txtBrixAfter_ = box("txtBrixAfter", refractometer, kRefractometerTop, 1, BoxKind::Strength);
    txtWortFactor_ = box("txtWortFactor", refractometer, kRefractometerTop, 2, BoxKind::Strength);
    txtGravityBefore_ = box("txtGravityBefore", hydrometer, kHydrometerTop, 0, BoxKind::Strength);
    txtGravityAfter_ = box("txtGravityAfter", hydrometer, kHydrometerTop, 1, BoxKind::Strength);
    lblRefracto_ = answer("lblRefracto", kRefractoTop, kTwoLines);
    lblHydro_ = answer("lblHydro", kHydroTop, kTwoLines);
    footNote("lblFermentNote",
             QStringLiteral("Спирт искажает показание рефрактометра после брожения, формула это "
                            "учитывает. Поправка на сусло: 1,04 для зернового, 1,00 для сахарной "
                            "браги. Формула выведена для сусел до 25 % Brix. Плотность здесь — "
                            "относительная плотность (к воде)"),
             3);
    auto* cmdFerment = calculatePicture("cmdFerment");

    txtBrixBefore_->setAccessibleName(QStringLiteral("Рефрактометр до брожения … % Brix"));
    txtBrixAfter_->setAccessibleName(QStringLiteral("Рефрактометр после брожения … % Brix"));
    txtWortFactor_->setAccessibleName(QStringLiteral("Поправка на сусло"));
    txtGravityBefore_->setAccessibleName(QStringLiteral("Ареометр (плотность) до брожения"));
    txtGravityAfter_->setAccessibleName(QStringLiteral("Ареометр (плотность) после брожения"));
    declareAnswer({lblRefracto_});
    declareAnswer({lblHydro_});
    tabOrder({txtBrixBefore_, txtBrixAfter_, txtWortFactor_, txtGravityBefore_, txtGravityAfter_});

    txtBrixBefore_->setText(QStringLiteral("20"));
    txtBrixAfter_->setText(QStringLiteral("9"));
    txtWortFactor_->setText(decimal("1", "04"));
    txtGravityBefore_->setText(decimal("1", "080"));
    txtGravityAfter_->setText(decimal("1", "010"));
    recalculateAll();

    followEdits({txtBrixBefore_, txtBrixAfter_, txtWortFactor_},
                &FermentationPage::recalculateRefractometer);
    followEdits({txtGravityBefore_, txtGravityAfter_}, &FermentationPage::recalculateHydrometer);
    calculateOn(
        cmdFerment,
        {txtBrixBefore_, txtBrixAfter_, txtWortFactor_, txtGravityBefore_, txtGravityAfter_},
        &FermentationPage::recalculateAll);
}

void FermentationPage::recalculateAll() {
    recalculateRefractometer();
    recalculateHydrometer();
}

void FermentationPage::recalculateRefractometer() {
    present(lblRefracto_, calculators::RefractometerStrengthAnswer(
                              {
                                  .brixBefore = form::ToUtf8(txtBrixBefore_->text()),
                                  .brixAfter = form::ToUtf8(txtBrixAfter_->text()),
                                  .wortFactor = form::ToUtf8(txtWortFactor_->text()),
                              },
                              context_.separator()));
}

void FermentationPage::recalculateHydrometer() {
    present(lblHydro_, calculators::HydrometerStrengthAnswer(
                           {
                               .gravityBefore = form::ToUtf8(txtGravityBefore_->text()),
                               .gravityAfter = form::ToUtf8(txtGravityAfter_->text()),
                           },
                           context_.separator()));
}
