#include "pages/column_page.h"

#include "calculators/column.h"

ColumnPage::ColumnPage(QWidget* page, const PageContext& context) : SentencePage(page, context) {
    describe(kName);
    // The column's own figures, its charge, then the water; each answer under
    // the sentence whose boxes it reads most.
    constexpr double kPowerTop = 1152;
    constexpr double kVapourTop = kPowerTop + kAnswerDrop;
    constexpr double kRawTop = kVapourTop + kOneLine + 288;
    constexpr double kHeartsTop = kRawTop + kAnswerDrop;
    constexpr double kHeadsTop = kHeartsTop + kOneLine;
    constexpr double kWaterTop = kHeadsTop + kOneLine + 288;
    constexpr double kWaterAnswerTop = kWaterTop + kAnswerDrop;
    const QString volume = run(BoxKind::Volume);
    const QString strength = run(BoxKind::Strength);
    const auto* power = sentence("lblColPowerSentence", kPowerTop,
                                 QStringLiteral("Мощность на колонну") + volume +
                                     QStringLiteral("Вт, теплопотери") + strength +
                                     QStringLiteral("%, флегмовое число") + strength);
    const auto* raw = sentence("lblColRawSentence", kRawTop,
                               QStringLiteral("Сырца") + volume + QStringLiteral("л крепостью") +
                                   strength + QStringLiteral("% об., головы") + strength +
                                   QStringLiteral("% абсолютного спирта"));
    const auto* water = sentence(
        "lblColWaterSentence", kWaterTop,
        QStringLiteral("Вода в охлаждении нагревается на") + strength + QStringLiteral("°C"));
    txtColPower_ = box("txtColPower", power, kPowerTop, 0, BoxKind::Volume);
    txtColLoss_ = box("txtColLoss", power, kPowerTop, 1, BoxKind::Strength);
    txtReflux_ = box("txtReflux", power, kPowerTop, 2, BoxKind::Strength);
    txtColVol_ = box("txtColVol", raw, kRawTop, 0, BoxKind::Volume);
    txtColDegr_ = box("txtColDegr", raw, kRawTop, 1, BoxKind::Strength);
    txtColHeads_ = box("txtColHeads", raw, kRawTop, 2, BoxKind::Strength);
    txtColWaterRise_ = box("txtColWaterRise", water, kWaterTop, 0, BoxKind::Strength);
    lblColVapour_ = answer("lblColVapour", kVapourTop);
    lblColHearts_ = answer("lblColHearts", kHeartsTop);
    lblColHeads_ = answer("lblColHeads", kHeadsTop);
    lblColWater_ = answer("lblColWater", kWaterAnswerTop);
    footNote(
        "lblColNote",
        QStringLiteral("Наверху колонны — азеотроп по равновесию пара и жидкости при 760 мм "
                       "рт. ст.; теплота испарения спирта и воды по справочнику CRC; всё "
                       "тепло пара уносит вода (4,19 кДж/(кг·°C)); головы и тело — без хвостов"),
        2);
    auto* cmdColumn = calculatePicture("cmdColumn");

    txtColPower_->setAccessibleName(QStringLiteral("Мощность на колонну … Вт"));
    txtColLoss_->setAccessibleName(QStringLiteral("Теплопотери … %"));
    txtReflux_->setAccessibleName(QStringLiteral("Флегмовое число"));
    txtColVol_->setAccessibleName(QStringLiteral("Сырца … л"));
    txtColDegr_->setAccessibleName(QStringLiteral("Крепостью … % об."));
    txtColHeads_->setAccessibleName(QStringLiteral("Головы … % абсолютного спирта"));
    txtColWaterRise_->setAccessibleName(QStringLiteral("Вода в охлаждении нагревается на … °C"));
    declareAnswer({lblColVapour_});
    declareAnswer({lblColHearts_});
    declareAnswer({lblColHeads_});
    declareAnswer({lblColWater_});
    tabOrder({txtColPower_, txtColLoss_, txtReflux_, txtColVol_, txtColDegr_, txtColHeads_,
              txtColWaterRise_});

    txtColPower_->setText(QStringLiteral("2000"));
    txtColLoss_->setText(QStringLiteral("10"));
    txtReflux_->setText(QStringLiteral("3"));
    txtColVol_->setText(QStringLiteral("20"));
    txtColDegr_->setText(QStringLiteral("40"));
    txtColHeads_->setText(QStringLiteral("10"));
    txtColWaterRise_->setText(QStringLiteral("20"));
    recalculate();

    recalculateOn({txtColPower_, txtColLoss_, txtReflux_, txtColVol_, txtColDegr_, txtColHeads_,
                   txtColWaterRise_},
                  cmdColumn, &ColumnPage::recalculate);
}

void ColumnPage::recalculate() {
    const calculators::ColumnAnswers answers = calculators::ColumnAnswer(
        {
            .watts = form::ToUtf8(txtColPower_->text()),
            .lossPercent = form::ToUtf8(txtColLoss_->text()),
            .refluxRatio = form::ToUtf8(txtReflux_->text()),
            .rawLitres = form::ToUtf8(txtColVol_->text()),
            .rawPercent = form::ToUtf8(txtColDegr_->text()),
            .headsPercent = form::ToUtf8(txtColHeads_->text()),
            .waterRiseDegrees = form::ToUtf8(txtColWaterRise_->text()),
        },
        context_.separator());
    present(lblColVapour_, answers.vapour);
    present(lblColHearts_, answers.hearts);
    present(lblColHeads_, answers.heads);
    present(lblColWater_, answers.water);
}
