#include "pages/power_regulator_page.h"

#include "calculators/power_regulator.h"
#include "form/announcer.h"
#include "numeric/conversions.h"
#include "pages/page_style.h"

#include <algorithm>

namespace {

using page_style::kBoxGrey;
using page_style::kSentenceFont;

constexpr form::FontStyle kReadingFont{"Arial", 72, true};
constexpr std::int16_t kStartRatedPower = 2950;

}  // namespace

PowerRegulatorPage::PowerRegulatorPage(QWidget* page, const PageContext& context)
    : PageBinding(context) {
    describe(kName);
    using form::Label;
    using form::TextBox;
    auto* ratedSentence =
        new Label(page, form::ElementName("Label1", 1), {216, 828, 6024, 264},
                  QStringLiteral("Мощность нагрузки               ватт при 220 вольтах"),
                  kSentenceFont, Qt::black);
    txtPower_ = new TextBox(page, "txtPower", {2628, 792, 948, 408}, kSentenceFont,
                            QColor(0, 0, 192), kBoxGrey, 5);
    auto* wantedSentence = new Label(page, form::ElementName("Label1", 3), {216, 1512, 5376, 264},
                                     QStringLiteral("Требуемая мощность                ватт"),
                                     kSentenceFont, Qt::black);
    txtPowerNeed_ = new TextBox(page, "txtPowerNeed", {2880, 1476, 948, 408}, kSentenceFont,
                                QColor(192, 0, 0), kBoxGrey, 5);
    centreOnBlankRun(txtPower_, ratedSentence, 0);
    centreOnBlankRun(txtPowerNeed_, wantedSentence, 0);
    scrPowerNeed_ = new form::ScrollBar(page, "scrPowerNeed", {288, 2268, 11928, 228});
    scrPowerNeed_->setRange(0, 32767);
    scrPowerNeed_->setSingleStep(1);
    scrPowerNeed_->setPageStep(1);
    new Label(page, form::ElementName("Label1", 4), {216, 3024, 3180, 264},
              QStringLiteral("Показатель РМ-2 (вольт)"), kSentenceFont, Qt::black);
    txtVolt_ = new TextBox(page, "txtVolt", {4068, 3024, 4404, 1788}, kReadingFont,
                           QColor(0, 128, 0), kBoxGrey, 5);
    txtPower_->setAccessibleName(QStringLiteral("Мощность нагрузки … ватт при 220 вольтах"));
    txtPowerNeed_->setAccessibleName(QStringLiteral("Требуемая мощность … ватт"));
    scrPowerNeed_->setAccessibleName(QStringLiteral("Требуемая мощность, ватт"));
    txtVolt_->setAccessibleName(QStringLiteral("Показатель РМ-2 (вольт)"));
    declareAnswer({txtVolt_}, {QStringLiteral("Показатель РМ-2, вольт:")});
    tabOrder({txtPower_, txtVolt_, txtPowerNeed_, scrPowerNeed_});

    // Only a write: the box's change runs the reading.
    connect(scrPowerNeed_, &form::ScrollBar::changed, this, &PowerRegulatorPage::writeWantedPower);
    connect(scrPowerNeed_, &form::ScrollBar::scrolled, this, &PowerRegulatorPage::writeWantedPower);
    connect(txtPowerNeed_, &form::TextBox::changed, this,
            counted(&PowerRegulatorPage::readingForWantedPower));
    connect(txtPower_, &form::TextBox::changed, this,
            counted(&PowerRegulatorPage::rangeForRatedPower));
    describeRecalculating({txtPower_, txtPowerNeed_});
    describeBox(txtVolt_);

    // The start: the rated power written in raises its change; the range is then
    // set once more from the box, as the first start-up step did.
    txtPower_->write(form::FromUtf8(numeric::TextFromInt(kStartRatedPower)));
    rangeForRatedPower();
}

void PowerRegulatorPage::writeWantedPower() {
    // The thumb's position: while it is dragged it runs ahead of value().
    const int position = std::clamp(scrPowerNeed_->sliderPosition(), 0, 32767);
    txtPowerNeed_->write(form::FromUtf8(numeric::TextFromInt(static_cast<std::int16_t>(position))));
}

void PowerRegulatorPage::readingForWantedPower() {
    const calculators::Answer<> reading = calculators::RegulatorReading(
        form::ToUtf8(txtPower_->text()), form::ToUtf8(txtPowerNeed_->text()), context_.separator());
    if (reading.change == calculators::AnswerChange::Show) {
        txtVolt_->write(form::FromUtf8(reading.text));
    }
}

void PowerRegulatorPage::rangeForRatedPower() {
    // A lowered maximum pulls the position in; the scroll bar reports that as a
    // change, which writes the clamped power and its reading.
    if (const auto max =
            calculators::ScrollMaxFor(form::ToUtf8(txtPower_->text()), context_.separator())) {
        scrPowerNeed_->setMaximum(*max);
    }
}
