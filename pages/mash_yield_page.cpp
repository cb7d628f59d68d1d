#include "pages/mash_yield_page.h"

#include "calculators/mash_yield.h"
#include "form/announcer.h"
#include "pages/page_style.h"

namespace {

using page_style::kAnswerFont;
using page_style::kSentenceFont;

}  // namespace

MashYieldPage::MashYieldPage(QWidget* page, const PageContext& context) : PageBinding(context) {
    describe(kName);
    using form::Label;
    using form::TextBox;
    auto* sentence =
        new Label(page, "Label3", {576, 2592, 8796, 264},
                  QStringLiteral("Имеется  3000  л браги с содержанием 40  %  сахара (Brix)"),
                  kSentenceFont, Qt::black);
    txtVolMash_ = new TextBox(page, "txtVolMash", {1668, 2568, 660, 408}, kSentenceFont,
                              QColor(0, 0, 192), Qt::white, 4);
    txtDegrSuc_ = new TextBox(page, "txtDegrSuc", {5220, 2568, 408, 408}, kSentenceFont,
                              QColor(0, 64, 0), Qt::white);
    coverSample(txtVolMash_, sentence, QStringLiteral("3000"));
    coverSample(txtDegrSuc_, sentence, QStringLiteral("40"));
    lblACFruit_ = new Label(page, "lblACFruit", {276, 5400, 9588, 1452}, QString(), kAnswerFont,
                            QColor(128, 0, 0), Qt::AlignHCenter);
    auto* cmdGooo = new form::PictureButton(page, "cmdGooo", {10836, 6420, 1440, 576},
                                            context.calculatePicture);
    form::AddHiddenButton(page, "cmdGoooOld", {8064, 6852, 1560, 480},
                          QStringLiteral("Рассчитать"));
    txtVolMash_->setAccessibleName(QStringLiteral("Имеется … л браги"));
    txtDegrSuc_->setAccessibleName(QStringLiteral("Брага с содержанием … % сахара (Brix)"));
    cmdGooo->setAccessibleName(QStringLiteral("Рассчитать"));
    declareAnswer({lblACFruit_});
    tabOrder({txtVolMash_, txtDegrSuc_});

    txtVolMash_->setText(QStringLiteral("10"));
    txtDegrSuc_->setText(QStringLiteral("12"));
    recalculateOn({txtVolMash_, txtDegrSuc_}, cmdGooo, &MashYieldPage::recalculate);
}

void MashYieldPage::recalculate() {
    present(lblACFruit_,
            calculators::MashYieldAnswer(form::ToUtf8(txtVolMash_->text()),
                                         form::ToUtf8(txtDegrSuc_->text()), context_.separator()));
}
