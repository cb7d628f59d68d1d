#include "pages/fermentation_page.h"

#include "calculators/fermentation.h"
#include "form/announcer.h"
#include "pages/sentence_look.h"

using namespace sentence_look;

FermentationPage::FermentationPage(QWidget* page, const PageContext& context)
    : PageBinding(context) {
    constexpr double kRefractometerTop = 1152;
    constexpr double kRefractoTop = kRefractometerTop + kAnswerDrop;
    constexpr double kHydrometerTop = kRefractoTop + kTwoLines + 300;
    constexpr double kHydroTop = kHydrometerTop + kAnswerDrop;
    const QString strength = Run(BoxKind::Strength);
    const auto* refractometer = Sentence(
        page, "lblRefractoSentence", kRefractometerTop,
        QStringLiteral("Рефрактометр до брожения") + strength + QStringLiteral("% Brix, после") +
            strength + QStringLiteral("% Brix, поправка на сусло") + strength);
    const auto* hydrometer = Sentence(
        page, "lblHydroSentence", kHydrometerTop,
        QStringLiteral("Ареометр до брожения") + strength + QStringLiteral(", после") + strength);
    txtBrixBefore_ =
        Box(page, "txtBrixBefore", refractometer, kRefractometerTop, 0, BoxKind::Strength);
    txtBrixAfter_ =
        Box(page, "txtBrixAfter", refractometer, kRefractometerTop, 1, BoxKind::Strength);
    txtWortFactor_ =
        Box(page, "txtWortFactor", refractometer, kRefractometerTop, 2, BoxKind::Strength);
    txtGravityBefore_ =
        Box(page, "txtGravityBefore", hydrometer, kHydrometerTop, 0, BoxKind::Strength);
    txtGravityAfter_ =
        Box(page, "txtGravityAfter", hydrometer, kHydrometerTop, 1, BoxKind::Strength);
    lblRefracto_ = Answer(page, "lblRefracto", kRefractoTop, kTwoLines);
    lblHydro_ = Answer(page, "lblHydro", kHydroTop);
    FootLine(page, "lblFermentNote",
             QStringLiteral("Спирт искажает показание рефрактометра после брожения, формула это "
                            "учитывает. Поправка на сусло: 1,04 для зернового, 1,00 для сахарной "
                            "браги. Формула выведена для сусел до 25 % Brix"),
             2);
    auto* cmdFerment = CalculatePicture(page, "cmdFerment", context);

    txtBrixBefore_->setAccessibleName(QStringLiteral("Рефрактометр до брожения … % Brix"));
    txtBrixAfter_->setAccessibleName(QStringLiteral("Рефрактометр после брожения … % Brix"));
    txtWortFactor_->setAccessibleName(QStringLiteral("Поправка на сусло"));
    txtGravityBefore_->setAccessibleName(QStringLiteral("Ареометр до брожения"));
    txtGravityAfter_->setAccessibleName(QStringLiteral("Ареометр после брожения"));
    form::DeclareAnswer({lblRefracto_});
    form::DeclareAnswer({lblHydro_});
    binding::TabOrder(
        {txtBrixBefore_, txtBrixAfter_, txtWortFactor_, txtGravityBefore_, txtGravityAfter_});

    txtBrixBefore_->setText(QStringLiteral("20"));
    txtBrixAfter_->setText(QStringLiteral("9"));
    txtWortFactor_->setText(Decimal(context, "1", "04"));
    txtGravityBefore_->setText(Decimal(context, "1", "080"));
    txtGravityAfter_->setText(Decimal(context, "1", "010"));
    recalculateAll();

    for (form::TextBox* box : {txtBrixBefore_, txtBrixAfter_, txtWortFactor_}) {
        connect(box, &form::TextBox::changed, this,
                counted(&FermentationPage::recalculateRefractometer));
    }
    for (form::TextBox* box : {txtGravityBefore_, txtGravityAfter_}) {
        connect(box, &form::TextBox::changed, this,
                counted(&FermentationPage::recalculateHydrometer));
    }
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
    present(lblRefracto_,
            calculators::RefractometerStrengthAnswer(
                {form::ToUtf8(txtBrixBefore_->text()), form::ToUtf8(txtBrixAfter_->text()),
                 form::ToUtf8(txtWortFactor_->text())},
                context_.separator()));
}

void FermentationPage::recalculateHydrometer() {
    present(lblHydro_,
            calculators::HydrometerStrengthAnswer(
                {form::ToUtf8(txtGravityBefore_->text()), form::ToUtf8(txtGravityAfter_->text())},
                context_.separator()));
}
