#include "pages/sweetening_page.h"

#include "calculators/sweetening.h"
#include "form/announcer.h"
#include "pages/page_style.h"

namespace {

using page_style::kBoxGrey;
using page_style::kSentenceFont;

constexpr form::FontStyle kAnswerFont{"Arial", 22.2, true};
const QColor kVolumeBlue(0, 0, 192);
const QColor kPercentGreen(0, 128, 0);

}  // namespace

SweeteningPage::SweeteningPage(QWidget* page, const PageContext& context) : PageBinding(context) {
    describe(kName);
    using form::Label;
    using form::TextBox;
    auto* juiceSentence = new Label(
        page, form::ElementName("Label1", 2), {324, 972, 9300, 264},
        QStringLiteral(
            "Фруктовый сок в количестве               мл,  с содержанием сахара        %"),
        kSentenceFont, Qt::black);
    txtJuiceVol_ = new TextBox(page, "txtJuiceVol", {3852, 936, 948, 408}, kSentenceFont,
                               kVolumeBlue, kBoxGrey, 6);
    txtJuicePerc_ = new TextBox(page, "txtJuicePerc", {8208, 936, 444, 408}, kSentenceFont,
                                kPercentGreen, kBoxGrey, 2);
    auto* mustSentence = new Label(
        page, form::ElementName("Label1", 5), {324, 1728, 9300, 264},
        QStringLiteral(
            "Получить сусло в количестве                мл,  с содержанием сахара        %"),
        kSentenceFont, Qt::black);
    txtMashVol_ = new TextBox(page, "txtMashVol", {3996, 1692, 948, 408}, kSentenceFont,
                              kVolumeBlue, kBoxGrey, 6);
    txtMashPerc_ = new TextBox(page, "txtMashPerc", {8388, 1692, 444, 408}, kSentenceFont,
                               kPercentGreen, kBoxGrey, 2);
    // The first and third runs of blanks of each sentence hold its boxes.
    centreOnBlankRun(txtJuiceVol_, juiceSentence, 0);
    centreOnBlankRun(txtJuicePerc_, juiceSentence, 2);
    centreOnBlankRun(txtMashVol_, mustSentence, 0);
    centreOnBlankRun(txtMashPerc_, mustSentence, 2);
    lblSaharJuice_ =
        new Label(page, "lblSaharJuice", {288, 3132, 11820, 1200},
                  QStringLiteral("Необходимо долить 9999 мл сиропа с 99999 гр. сахара"),
                  kAnswerFont, QColor(192, 0, 0), Qt::AlignHCenter);
    lblSaharJuice_->hide();
    auto* cmdGoSaharJuice = new form::PictureButton(
        page, "cmdGoSaharJuice", {10836, 6372, 1440, 576}, context.calculatePicture);
    txtJuiceVol_->setAccessibleName(QStringLiteral("Фруктовый сок в количестве … мл"));
    txtJuicePerc_->setAccessibleName(QStringLiteral("Сок с содержанием сахара … %"));
    txtMashVol_->setAccessibleName(QStringLiteral("Получить сусло в количестве … мл"));
    txtMashPerc_->setAccessibleName(QStringLiteral("Сусло с содержанием сахара … %"));
    cmdGoSaharJuice->setAccessibleName(QStringLiteral("Рассчитать"));
    declareAnswer({lblSaharJuice_});
    tabOrder({txtJuiceVol_, txtJuicePerc_, txtMashVol_, txtMashPerc_});

    for (form::TextBox* box : {txtJuiceVol_, txtJuicePerc_, txtMashVol_, txtMashPerc_}) {
        connect(box, &form::TextBox::changed, lblSaharJuice_, &QWidget::hide);
    }
    calculateOn(cmdGoSaharJuice, {txtJuiceVol_, txtJuicePerc_, txtMashVol_, txtMashPerc_},
                &SweeteningPage::recalculate);
}

void SweeteningPage::recalculate() {
    const calculators::SweeteningTexts texts{
        form::ToUtf8(txtJuiceVol_->text()), form::ToUtf8(txtJuicePerc_->text()),
        form::ToUtf8(txtMashVol_->text()), form::ToUtf8(txtMashPerc_->text())};
    present(lblSaharJuice_, calculators::SweeteningAnswer(texts, context_.separator()));
}
