#include "pages/temperature_correction_page.h"

#include "calculators/exact_figures.h"
#include "calculators/temperature_correction.h"
#include "form/announcer.h"
#include "pages/page_style.h"

namespace {

using page_style::kAnswerFont;
using page_style::kSentenceFont;

}  // namespace

TemperatureCorrectionPage::TemperatureCorrectionPage(QWidget* page, const PageContext& context)
    : context_(context) {
    using form::Label;
    using form::TextBox;
    auto* sentence =
        new Label(page, form::ElementName("Label1", 0), {576, 2592, 7320, 264},
                  QStringLiteral("Показания ареометра -       °, температура -       °С"),
                  kSentenceFont, Qt::black);
    txtGrad_ = new TextBox(page, "txtGrad", {3384, 2556, 408, 408}, kSentenceFont,
                           QColor(0, 0, 192), Qt::white, 2);
    txtTemp_ = new TextBox(page, "txtTemp", {5760, 2556, 408, 408}, kSentenceFont,
                           QColor(128, 0, 0), Qt::white);
    // Each box stands on its run of blanks, so "°" and "°С" stay visible.
    form::CentreOnBlankRun(txtGrad_, sentence, 0);
    form::CentreOnBlankRun(txtTemp_, sentence, 1);
    lblCorrection_ = new Label(page, "lblCorrection", {276, 5400, 9588, 408}, QString(),
                               kAnswerFont, QColor(128, 0, 0), Qt::AlignHCenter);
    auto* cmdGoooo = new form::PictureButton(page, "cmdGoooo", {10836, 6420, 1440, 576},
                                             context.calculatePicture);
    form::AddHiddenButton(page, "cmdGooooOld", {8064, 6840, 1560, 480},
                          QStringLiteral("Рассчитать"));
    txtGrad_->setAccessibleName(QStringLiteral("Показания ареометра - … °"));
    txtTemp_->setAccessibleName(QStringLiteral("Температура - … °С"));
    cmdGoooo->setAccessibleName(QStringLiteral("Рассчитать"));
    form::DeclareAnswer({lblCorrection_});
    QWidget::setTabOrder(txtTemp_, txtGrad_);

    txtGrad_->setText(QStringLiteral("97"));
    txtTemp_->setText(QStringLiteral("20"));
    connect(txtGrad_, &form::TextBox::changed, this, &TemperatureCorrectionPage::Correction);
    connect(txtTemp_, &form::TextBox::changed, this, &TemperatureCorrectionPage::Correction);
    connect(cmdGoooo, &form::PictureButton::activated, this,
            &TemperatureCorrectionPage::Correction);
    cmdGoooo->pressOnReturnIn({txtGrad_, txtTemp_});
}

void TemperatureCorrectionPage::Correction() {
    const std::string strength = form::ToUtf8(txtGrad_->text());
    const std::string temperature = form::ToUtf8(txtTemp_->text());
    const std::string caption =
        calculators::Correction(strength, temperature, context_.separator());
    lblCorrection_->setText(form::FromUtf8(caption));
    lblCorrection_->setNote(caption.empty() ? QString()
                                            : form::FromUtf8(calculators::CorrectionExactFigure(
                                                  strength, temperature, context_.separator())));
}
