#include "pages/heating_page.h"

#include "calculators/heating.h"

HeatingPage::HeatingPage(QWidget* page, const PageContext& context) : SentencePage(page, context) {
    describe(kName);
    constexpr double kHeatTop = 1152;
    constexpr double kTimeTop = kHeatTop + kAnswerDrop;
    constexpr double kMinutesTop = kTimeTop + kOneLine + 192;
    constexpr double kPowerTop = kMinutesTop + kAnswerDrop;
    constexpr double kPotTop = kPowerTop + kOneLine + 492;
    constexpr double kBoilTop = kPotTop + kAnswerDrop;
    const QString volume = run(BoxKind::Volume);
    const QString strength = run(BoxKind::Strength);
    const auto* heat =
        sentence("lblHeatSentence", kHeatTop,
                 QStringLiteral("Нагреть") + volume + QStringLiteral("л браги от") + strength +
                     QStringLiteral("до") + strength + QStringLiteral("°C ТЭНом") + volume +
                     QStringLiteral("Вт, КПД") + strength + QStringLiteral("%"));
    const auto* minutes =
        sentence("lblHeatMinutesSentence", kMinutesTop,
                 QStringLiteral("Чтобы нагреть за") + strength + QStringLiteral("мин"));
    const auto* pot =
        sentence("lblBoilSentence", kPotTop,
                 QStringLiteral("В кубе") + strength + QStringLiteral("°C при давлении") +
                     strength + QStringLiteral("мм рт. ст."));
    txtHeatVol_ = box("txtHeatVol", heat, kHeatTop, 0, BoxKind::Volume);
    txtHeatFrom_ = box("txtHeatFrom", heat, kHeatTop, 1, BoxKind::Strength);
    txtHeatTo_ = box("txtHeatTo", heat, kHeatTop, 2, BoxKind::Strength);
    txtHeatPower_ = box("txtHeatPower", heat, kHeatTop, 3, BoxKind::Volume);
    txtHeatEff_ = box("txtHeatEff", heat, kHeatTop, 4, BoxKind::Strength);
    txtHeatMinutes_ = box("txtHeatMinutes", minutes, kMinutesTop, 0, BoxKind::Strength);
    txtPotTemp_ = box("txtPotTemp", pot, kPotTop, 0, BoxKind::Strength);
    txtPressure_ = box("txtPressure", pot, kPotTop, 1, BoxKind::Strength);
    lblHeatTime_ = answer("lblHeatTime", kTimeTop);
    lblHeatPower_ = answer("lblHeatPower", kPowerTop);
    lblBoil_ = answer("lblBoil", kBoilTop, kTwoLines);
    footNote("lblHeatNote",
             QStringLiteral("Брага нагревается как вода. Кипение — по равновесию пара и жидкости "
                            "спирта с водой при набранном давлении (NRTL по данным Carey и Lewis, "
                            "в пределах 1 % об.)"),
             2);
    auto* cmdHeat = calculatePicture("cmdHeat");

    txtHeatVol_->setAccessibleName(QStringLiteral("Нагреть … л браги"));
    txtHeatFrom_->setAccessibleName(QStringLiteral("От … °C"));
    txtHeatTo_->setAccessibleName(QStringLiteral("До … °C"));
    txtHeatPower_->setAccessibleName(QStringLiteral("ТЭНом … Вт"));
    txtHeatEff_->setAccessibleName(QStringLiteral("КПД … %"));
    txtHeatMinutes_->setAccessibleName(QStringLiteral("Чтобы нагреть за … мин"));
    txtPotTemp_->setAccessibleName(QStringLiteral("В кубе … °C"));
    txtPressure_->setAccessibleName(QStringLiteral("При давлении … мм рт. ст."));
    declareAnswer({lblHeatTime_});
    declareAnswer({lblHeatPower_});
    declareAnswer({lblBoil_});
    tabOrder({txtHeatVol_, txtHeatFrom_, txtHeatTo_, txtHeatPower_, txtHeatEff_, txtHeatMinutes_,
              txtPotTemp_, txtPressure_});

    txtHeatVol_->setText(QStringLiteral("30"));
    txtHeatFrom_->setText(QStringLiteral("20"));
    txtHeatTo_->setText(QStringLiteral("92"));
    txtHeatPower_->setText(QStringLiteral("3000"));
    txtHeatEff_->setText(QStringLiteral("90"));
    txtHeatMinutes_->setText(QStringLiteral("60"));
    txtPotTemp_->setText(QStringLiteral("92"));
    txtPressure_->setText(QStringLiteral("760"));
    recalculateAll();

    followEdits(
        {txtHeatVol_, txtHeatFrom_, txtHeatTo_, txtHeatPower_, txtHeatEff_, txtHeatMinutes_},
        &HeatingPage::recalculateHeating);
    followEdits({txtPotTemp_, txtPressure_}, &HeatingPage::recalculateBoiling);
    calculateOn(cmdHeat,
                {txtHeatVol_, txtHeatFrom_, txtHeatTo_, txtHeatPower_, txtHeatEff_, txtHeatMinutes_,
                 txtPotTemp_, txtPressure_},
                &HeatingPage::recalculateAll);
}

void HeatingPage::recalculateAll() {
    recalculateHeating();
    recalculateBoiling();
}

void HeatingPage::recalculateHeating() {
    const calculators::HeatingAnswers answers = calculators::HeatingAnswer(
        {
            .washLitres = form::ToUtf8(txtHeatVol_->text()),
            .fromCelsius = form::ToUtf8(txtHeatFrom_->text()),
            .toCelsius = form::ToUtf8(txtHeatTo_->text()),
            .heaterWatts = form::ToUtf8(txtHeatPower_->text()),
            .efficiency = form::ToUtf8(txtHeatEff_->text()),
            .minutes = form::ToUtf8(txtHeatMinutes_->text()),
        },
        context_.separator());
    present(lblHeatTime_, answers.time);
    present(lblHeatPower_, answers.power);
}

void HeatingPage::recalculateBoiling() {
    present(lblBoil_, calculators::BoilingAnswer(
                          {
                              .potCelsius = form::ToUtf8(txtPotTemp_->text()),
                              .pressureMmHg = form::ToUtf8(txtPressure_->text()),
                          },
                          context_.separator()));
}
