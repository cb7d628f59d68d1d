#include "pages/dilution_page.h"

#include "calculators/exact_figures.h"
#include "form/announcer.h"
#include "pages/page_style.h"

namespace {

using page_style::kAnswerFont;
using page_style::kSentenceFont;

const QColor kWhite(255, 255, 255);

}  // namespace

DilutionPage::DilutionPage(QWidget* page, const PageContext& context) : context_(context) {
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
    form::CoverSample(txtMlS_, source, QStringLiteral("3000"));
    form::CoverSample(txtDegrS_, source, QStringLiteral("99"));
    form::CoverSample(txtDegrR_, result, QStringLiteral("99"));
    lblProcess_ = new Label(page, "lblProcess", {276, 5400, 9588, 408}, QString(), kAnswerFont,
                            QColor(128, 0, 0), Qt::AlignHCenter);
    lblProcess_->hide();
    auto* cmdGo =
        new form::PictureButton(page, "cmdGo", {10836, 6420, 1440, 576}, context.calculatePicture);
    form::AddHiddenButton(page, "cmdGoOld", {2952, 6708, 1560, 480}, QStringLiteral("Рассчитать"));
    txtMlS_->setAccessibleName(QStringLiteral("Имеется … мл спирта"));
    txtDegrS_->setAccessibleName(QStringLiteral("Спирт крепостью … °"));
    txtDegrR_->setAccessibleName(QStringLiteral("Разводим до крепости … °"));
    cmdGo->setAccessibleName(QStringLiteral("Рассчитать"));
    form::DeclareAnswer({lblProcess_});
    QWidget::setTabOrder(txtMlS_, txtDegrS_);
    QWidget::setTabOrder(txtDegrS_, txtDegrR_);

    // The window's initial texts raise no change event: set them before binding.
    txtMlS_->setText(QStringLiteral("1000"));
    txtDegrS_->setText(QStringLiteral("96"));
    txtDegrR_->setText(QStringLiteral("40"));

    for (form::TextBox* box : {txtMlS_, txtDegrS_, txtDegrR_}) {
        connect(box, &form::TextBox::changed, this, &DilutionPage::Calc);
    }
    connect(cmdGo, &form::PictureButton::activated, this, &DilutionPage::Calc);
    cmdGo->pressOnReturnIn({txtMlS_, txtDegrS_, txtDegrR_});
}

void DilutionPage::Calc() {
    const calculators::DilutionTexts texts{form::ToUtf8(txtMlS_->text()),
                                           form::ToUtf8(txtDegrS_->text()),
                                           form::ToUtf8(txtDegrR_->text())};
    const calculators::DilutionOutcome outcome =
        calculators::Calc(texts, context_.separator(), fields_);
    switch (outcome.change) {
        case calculators::AnswerChange::Show:
            lblProcess_->setText(form::FromUtf8(outcome.sentence));
            lblProcess_->setNote(
                form::FromUtf8(calculators::DilutionExactFigure(texts, context_.separator())));
            lblProcess_->show();
            break;
        case calculators::AnswerChange::Hide:
            lblProcess_->hide();
            lblProcess_->setNote({});
            break;
        case calculators::AnswerChange::Keep:
            break;
    }
}
