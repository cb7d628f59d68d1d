#include "pages/sugar_wash_page.h"

#include "calculators/sugar_wash.h"

SugarWashPage::SugarWashPage(QWidget* page, const PageContext& context)
    : SentencePage(page, context) {
    describe(kName);
    constexpr double kSugarTop = 1152;
    constexpr double kEfficiencyTop = kSugarTop + kLineStep;
    constexpr double kRawTop = kEfficiencyTop + kLineStep;
    constexpr double kWashTop = kRawTop + kAnswerDrop + 96;
    constexpr double kYeastTop = kWashTop + kTwoLines + 48;
    constexpr double kRawAnswerTop = kYeastTop + kOneLine + 48;
    constexpr double kWarningTop = kRawAnswerTop + kOneLine + 144;
    const QString volume = run(BoxKind::Volume);
    const QString strength = run(BoxKind::Strength);
    const auto* sugar = sentence("lblWashSugarSentence", kSugarTop,
                                 QStringLiteral("Сахара") + volume + QStringLiteral("кг, воды") +
                                     volume + QStringLiteral("л"));
    const auto* efficiency = sentence("lblWashEfficiencySentence", kEfficiencyTop,
                                      QStringLiteral("Брожение перерабатывает") + strength +
                                          QStringLiteral("% сахара, перегонка извлекает") +
                                          strength + QStringLiteral("% спирта"));
    const auto* raw = sentence(
        "lblWashRawSentence", kRawTop,
        QStringLiteral("Перегоняем в спирт-сырец крепостью") + strength + QStringLiteral("°"));
    txtSugar_ = box("txtSugar", sugar, kSugarTop, 0, BoxKind::Volume);
    txtWater_ = box("txtWater", sugar, kSugarTop, 1, BoxKind::Volume);
    txtFermentEff_ = box("txtFermentEff", efficiency, kEfficiencyTop, 0, BoxKind::Strength);
    txtRecovery_ = box("txtRecovery", efficiency, kEfficiencyTop, 1, BoxKind::Strength);
    txtRawDegr_ = box("txtRawDegr", raw, kRawTop, 0, BoxKind::Strength);
    lblWash_ = answer("lblWash", kWashTop, kTwoLines);
    lblYeast_ = answer("lblYeast", kYeastTop);
    lblRaw_ = answer("lblRaw", kRawAnswerTop);
    lblWashWarning_ = answer("lblWashWarning", kWarningTop, kTwoLines);
    footNote("lblWashNote",
             QStringLiteral("Сахароза: 0,682 л абсолютного спирта и 0,62 л объёма на 1 кг; "
                            "дрожжей 20 г сухих или 100 г прессованных на 1 кг сахара; в 1 л воды "
                            "растворяется не больше 2 кг сахара"),
             2);
    auto* cmdWash = calculatePicture("cmdWash");

    txtSugar_->setAccessibleName(QStringLiteral("Сахара … кг"));
    txtWater_->setAccessibleName(QStringLiteral("Воды … л"));
    txtFermentEff_->setAccessibleName(QStringLiteral("Брожение перерабатывает … % сахара"));
    txtRecovery_->setAccessibleName(QStringLiteral("Перегонка извлекает … % спирта"));
    txtRawDegr_->setAccessibleName(QStringLiteral("Перегоняем в спирт-сырец крепостью … °"));
    declareAnswer({lblWash_});
    declareAnswer({lblYeast_});
    declareAnswer({lblRaw_});
    declareAnswer({lblWashWarning_});
    tabOrder({txtSugar_, txtWater_, txtFermentEff_, txtRecovery_, txtRawDegr_});

    txtSugar_->setText(QStringLiteral("5"));
    txtWater_->setText(QStringLiteral("20"));
    txtFermentEff_->setText(QStringLiteral("90"));
    txtRecovery_->setText(QStringLiteral("95"));
    txtRawDegr_->setText(QStringLiteral("40"));
    recalculate();
    recalculateOn({txtSugar_, txtWater_, txtFermentEff_, txtRecovery_, txtRawDegr_}, cmdWash,
                  &SugarWashPage::recalculate);
}

void SugarWashPage::recalculate() {
    const calculators::SugarWashAnswers answers = calculators::SugarWashAnswer(
        {
            .sugarKg = form::ToUtf8(txtSugar_->text()),
            .waterLitres = form::ToUtf8(txtWater_->text()),
            .fermentationEfficiency = form::ToUtf8(txtFermentEff_->text()),
            .recovery = form::ToUtf8(txtRecovery_->text()),
            .rawStrength = form::ToUtf8(txtRawDegr_->text()),
        },
        context_.separator());
    present(lblWash_, answers.wash);
    present(lblYeast_, answers.yeast);
    present(lblRaw_, answers.raw);
    present(lblWashWarning_, answers.warning);
}
