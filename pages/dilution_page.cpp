#include "pages/dilution_page.h"

#include "calculators/exact_figures.h"
#include "form/announcer.h"
#include "pages/page_style.h"

namespace {

using page_style::kAnswerFont;
using page_style::kSentenceFont;

const QColor kWhite(255, 255, 255);

}  // namespace

DilutionPage::DilutionPage(QWidget* page, const PageContext& context) : PageBinding(context) {
    describe(kName);
    using form::Label;
    using form::TextBox;
    // The sentences come first so that the boxes lie above their sample numbers.
    auto* source = new Label(page, "lblSource", {576, 2592, 5772, 264},
                             QStringLiteral("Имеется  3000   мл спирта крепостью 99  °"),
                             kSentenceFont, Qt::black);
    auto* result =
        new Label(page, "lblResult", {576, 3456, 5772, 264},
                  QStringLiteral("Разводим до крепости 99  °"), kSentenceFont, Qt::black);
    txtMlS_ = new TextBox(page, "txtMlS", {1692, 2556, 696, 408}, kSentenceFont, QColor(0, 0, 192),
                          kWhite, 4);
    txtDegrS_ = new TextBox(page, "txtDegrS", {5076, 2556, 408, 408}, kSentenceFont,
                            QColor(0, 0, 192), kWhite);
    txtDegrR_ = new TextBox(page, "txtDegrR", {3312, 3420, 408, 408}, kSentenceFont,
                            QColor(0, 64, 0), kWhite);
    coverSample(txtMlS_, source, QStringLiteral("3000"));
    coverSample(txtDegrS_, source, QStringLiteral("99"));
    coverSample(txtDegrR_, result, QStringLiteral("99"));
    lblProcess_ = new Label(page, "lblProcess", {276, 5400, 9588, 408}, QString(), kAnswerFont,
                            QColor(128, 0, 0), Qt::AlignHCenter);
    lblProcess_->hide();
    lblProcessNote_ =
        page_style::MakeNote(page, "lblProcessNote", {276, 5880, 9588, 264}, Qt::AlignHCenter);
    auto* cmdGo =
        new form::PictureButton(page, "cmdGo", {10836, 6420, 1440, 576}, context.calculatePicture);
    form::AddHiddenButton(page, "cmdGoOld", {2952, 6708, 1560, 480}, QStringLiteral("Рассчитать"));
    txtMlS_->setAccessibleName(QStringLiteral("Имеется … мл спирта"));
    txtDegrS_->setAccessibleName(QStringLiteral("Спирт крепостью … °"));
    txtDegrR_->setAccessibleName(QStringLiteral("Разводим до крепости … °"));
    cmdGo->setAccessibleName(QStringLiteral("Рассчитать"));
    declareAnswer({lblProcess_});
    tabOrder({txtMlS_, txtDegrS_, txtDegrR_});

    // The window's initial texts raise no change event: set them before binding.
    txtMlS_->setText(QStringLiteral("1000"));
    txtDegrS_->setText(QStringLiteral("96"));
    txtDegrR_->setText(QStringLiteral("40"));

    recalculateOn({txtMlS_, txtDegrS_, txtDegrR_}, cmdGo, &DilutionPage::recalculate);
}

void DilutionPage::recalculate() {
    const calculators::DilutionTexts texts{form::ToUtf8(txtMlS_->text()),
                                           form::ToUtf8(txtDegrS_->text()),
                                           form::ToUtf8(txtDegrR_->text())};
    const calculators::Answer<> answer =
        calculators::DilutionAnswer(texts, context_.separator(), fields_);
    // The exact figure stands beside a shown answer only.
    if (answer.change == calculators::AnswerChange::Show) {
        lblProcess_->setNote(
            form::FromUtf8(calculators::DilutionExactFigure(texts, context_.separator())));
        page_style::ShowNote(lblProcessNote_, form::FromUtf8(calculators::DilutionExactNote(
                                                  texts, context_.separator())));
    } else if (answer.change == calculators::AnswerChange::Hide) {
        lblProcess_->setNote({});
        page_style::ShowNote(lblProcessNote_, {});
    }
    present(lblProcess_, answer);
}
