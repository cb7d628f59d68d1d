#include "pages/pot_still_page.h"

#include <QPointF>

#include <vector>

#include "calculators/pot_still.h"

namespace {

const QColor kStrengthBlue(0, 0, 192);
const QColor kPotRed(176, 0, 0);

}  // namespace

PotStillPage::PotStillPage(QWidget* page, const PageContext& context)
    : SentencePage(page, context) {
    describe(kName);
    constexpr double kRunTop = 1152;
    constexpr double kStopTop = kRunTop + kLineStep;
    constexpr double kStartTop = kStopTop + kAnswerDrop;
    constexpr double kEndTop = kStartTop + kTwoLines;
    constexpr double kEndHeight = kTwoLines;
    constexpr double kChartTop = kEndTop + kEndHeight + 48;
    constexpr double kChartBottom = 6300;
    const QString volume = run(BoxKind::Volume);
    const QString strength = run(BoxKind::Strength);
    const auto* charge =
        sentence("lblRunSentence", kRunTop,
                 QStringLiteral("В кубе") + volume + QStringLiteral("л браги крепостью") +
                     strength + QStringLiteral("% об., ТЭН") + volume + QStringLiteral("Вт, КПД") +
                     strength + QStringLiteral("%"));
    const auto* stop = sentence(
        "lblRunStopSentence", kStopTop,
        QStringLiteral("Отбирать, пока на выходе не станет") + strength + QStringLiteral("% об."));
    txtRunVol_ = box("txtRunVol", charge, kRunTop, 0, BoxKind::Volume);
    txtRunDegr_ = box("txtRunDegr", charge, kRunTop, 1, BoxKind::Strength);
    txtRunPower_ = box("txtRunPower", charge, kRunTop, 2, BoxKind::Volume);
    txtRunEff_ = box("txtRunEff", charge, kRunTop, 3, BoxKind::Strength);
    txtRunStop_ = box("txtRunStop", stop, kStopTop, 0, BoxKind::Strength);
    // Two lines each: the start's longest reason takes two.
    lblRunStart_ = answer("lblRunStart", kStartTop, kTwoLines);
    lblRunEnd_ = answer("lblRunEnd", kEndTop, kEndHeight);
    picRunChart_ = new form::LineChart(page, QStringLiteral("picRunChart"),
                                       {360, kChartTop, 12000, kChartBottom - kChartTop});
    picRunChart_->setAxisTitle(QStringLiteral("собрано, л"));
    picRunChart_->setAccessibleName(QStringLiteral("График перегонки"));
    picRunChart_->hide();
    footNote("lblRunNote",
             QStringLiteral("Простая перегонка по равновесию пара и жидкости при 760 мм рт. ст. "
                            "(NRTL, Carey и Lewis); теплота испарения спирта 38,56, воды "
                            "40,65 кДж/моль (CRC Handbook); прогрев жидкости не учтён"),
             2);
    auto* cmdRun = calculatePicture("cmdRun");

    txtRunVol_->setAccessibleName(QStringLiteral("В кубе … л браги"));
    txtRunDegr_->setAccessibleName(QStringLiteral("Крепостью … % об."));
    txtRunPower_->setAccessibleName(QStringLiteral("ТЭН … Вт"));
    txtRunEff_->setAccessibleName(QStringLiteral("КПД … %"));
    txtRunStop_->setAccessibleName(QStringLiteral("Отбирать, пока на выходе не станет … % об."));
    declareAnswer({lblRunStart_});
    declareAnswer({lblRunEnd_});
    tabOrder({txtRunVol_, txtRunDegr_, txtRunPower_, txtRunEff_, txtRunStop_});

    txtRunVol_->setText(QStringLiteral("30"));
    txtRunDegr_->setText(QStringLiteral("10"));
    txtRunPower_->setText(QStringLiteral("3000"));
    txtRunEff_->setText(QStringLiteral("90"));
    txtRunStop_->setText(QStringLiteral("10"));
    recalculate();

    recalculateOn({txtRunVol_, txtRunDegr_, txtRunPower_, txtRunEff_, txtRunStop_}, cmdRun,
                  &PotStillPage::recalculate);
}

void PotStillPage::recalculate() {
    const calculators::PotStillAnswers answers = calculators::PotStillAnswer(
        {
            .litres = form::ToUtf8(txtRunVol_->text()),
            .percent = form::ToUtf8(txtRunDegr_->text()),
            .heaterWatts = form::ToUtf8(txtRunPower_->text()),
            .efficiency = form::ToUtf8(txtRunEff_->text()),
            .stopPercent = form::ToUtf8(txtRunStop_->text()),
        },
        context_.separator());
    present(lblRunStart_, answers.start);
    present(lblRunEnd_, answers.end);
    if (answers.chart.empty()) {
        picRunChart_->hide();
        picRunChart_->setAccessibleDescription(QString());
        return;
    }
    form::ChartSeries spout{QStringLiteral("на выходе, % об."), kStrengthBlue, {}};
    form::ChartSeries pot{QStringLiteral("в кубе, °C"), kPotRed, {}};
    spout.points.reserve(answers.chart.size());
    pot.points.reserve(answers.chart.size());
    for (const calculators::RunPoint& p : answers.chart) {
        spout.points.emplace_back(p.collectedLitres, p.spoutPercent);
        pot.points.emplace_back(p.collectedLitres, p.potCelsius);
    }
    picRunChart_->setDecimalSeparator(context_.decimalSeparator());
    picRunChart_->setLines(std::move(spout), std::move(pot), answers.chart.back().collectedLitres,
                           QStringLiteral("остановка"));
    picRunChart_->setAccessibleDescription(QString::fromStdString(answers.chartText));
    picRunChart_->show();
}
