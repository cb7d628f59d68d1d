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
    : PageBinding(context) {
    describe(kName);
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
    centreOnBlankRun(txtGrad_, sentence, 0);
    centreOnBlankRun(txtTemp_, sentence, 1);
    lblCorrection_ = new Label(page, "lblCorrection", {276, 5400, 9588, 408}, QString(),
                               kAnswerFont, QColor(128, 0, 0), Qt::AlignHCenter);
    lblCorrectionNote_ =
        page_style::MakeNote(page, "lblCorrectionNote", {276, 5880, 9588, 264}, Qt::AlignHCenter);
    auto* cmdGoooo = new form::PictureButton(page, "cmdGoooo", {10836, 6420, 1440, 576},
                                             context.calculatePicture);
    form::AddHiddenButton(page, "cmdGooooOld", {8064, 6840, 1560, 480},
                          QStringLiteral("Рассчитать"));
    txtGrad_->setAccessibleName(QStringLiteral("Показания ареометра - … °"));
    txtTemp_->setAccessibleName(QStringLiteral("Температура - … °С"));
    cmdGoooo->setAccessibleName(QStringLiteral("Рассчитать"));
    declareAnswer({lblCorrection_});
    tabOrder({txtTemp_, txtGrad_});

    txtGrad_->setText(QStringLiteral("97"));
    txtTemp_->setText(QStringLiteral("20"));
    recalculateOn({txtGrad_, txtTemp_}, cmdGoooo, &TemperatureCorrectionPage::recalculate);
}

void TemperatureCorrectionPage::recalculate() {
    const std::string strength = form::ToUtf8(txtGrad_->text());
    const std::string temperature = form::ToUtf8(txtTemp_->text());
    const calculators::Answer<> answer =
        calculators::CorrectionAnswer(strength, temperature, context_.separator());
    present(lblCorrection_, answer);
    const bool shown = !answer.text.empty();
    lblCorrection_->setNote(shown ? form::FromUtf8(calculators::CorrectionExactFigure(
                                        strength, temperature, context_.separator()))
                                  : QString());
    page_style::ShowNote(lblCorrectionNote_, shown
                                                 ? form::FromUtf8(calculators::CorrectionExactNote(
                                                       strength, temperature, context_.separator()))
                                                 : QString());
}
