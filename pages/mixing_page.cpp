#include "pages/mixing_page.h"

#include "form/announcer.h"
#include "pages/page_style.h"

namespace {

using form::Label;
using form::TextBox;
using page_style::kAnswerFont;
using page_style::kSentenceFont;

constexpr form::FontStyle kFootFont{"Arial", 9, false};
const QColor kWhite(255, 255, 255);
const QColor kGivenBlue(0, 0, 192);
const QColor kTargetGreen(0, 64, 0);
const QColor kAnswerRed(128, 0, 0);

// Volume boxes show eight digits (10 000 litres in millilitres) and take a few
// more; strength boxes show and take decimals such as 96,6 or 38,55.
constexpr double kVolumeWidth = 1200;
constexpr double kStrengthWidth = 720;
constexpr int kVolumeLength = 12;
constexpr int kStrengthLength = 6;
// The runs of blanks the boxes stand on: each a little wider than its box in
// the sentence's font.
constexpr int kVolumeBlanks = 19;
constexpr int kStrengthBlanks = 12;

constexpr double kSentenceLeft = 360;
constexpr double kSentenceWidth = 12000;
constexpr double kSentenceHeight = 264;
// A box stands this much above its sentence's top, as on the other pages.
constexpr double kBoxRise = 36;
constexpr double kBoxHeight = 408;
// Each answer under its sentence, with room for a second line.
constexpr double kAnswerDrop = 504;
constexpr double kAnswerHeight = 816;

QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

QString VolumeRun() {
    return Blanks(kVolumeBlanks);
}

QString StrengthRun() {
    return Blanks(kStrengthBlanks);
}

Label* Sentence(QWidget* page, const char* name, double top, const QString& caption) {
    return new Label(page, QString::fromLatin1(name),
                     {kSentenceLeft, top, kSentenceWidth, kSentenceHeight}, caption, kSentenceFont,
                     Qt::black);
}

// A box for a sentence that stands at `top`; the binding centres it on its run
// of blanks.
TextBox* Box(QWidget* page, const char* name, double top, bool volume, QColor textColor) {
    return new TextBox(page, QString::fromLatin1(name),
                       {0, top - kBoxRise, volume ? kVolumeWidth : kStrengthWidth, kBoxHeight},
                       kSentenceFont, textColor, kWhite, volume ? kVolumeLength : kStrengthLength);
}

Label* Answer(QWidget* page, const char* name, double sentenceTop) {
    auto* answer =
        new Label(page, QString::fromLatin1(name),
                  {kSentenceLeft, sentenceTop + kAnswerDrop, kSentenceWidth, kAnswerHeight},
                  QString(), kAnswerFont, kAnswerRed, Qt::AlignHCenter);
    answer->hide();
    return answer;
}

}  // namespace

MixingPage::MixingPage(QWidget* page, const PageContext& context) : PageBinding(context) {
    describe(QStringLiteral("mixing"), QStringLiteral("Смешивание спирта"));
    constexpr double kMixTop = 1152;
    constexpr double kUpTop = 2772;
    constexpr double kMakeTop = 4392;
    // The sentences come first so that the boxes lie above them.
    const Label* mix =
        Sentence(page, "lblMixSentence", kMixTop,
                 QStringLiteral("Смешиваем") + VolumeRun() + QStringLiteral("мл спирта крепостью") +
                     StrengthRun() + QStringLiteral("° и") + VolumeRun() +
                     QStringLiteral("мл спирта крепостью") + StrengthRun() + QStringLiteral("°"));
    const Label* up = Sentence(
        page, "lblUpSentence", kUpTop,
        QStringLiteral("Имеется") + VolumeRun() + QStringLiteral("мл крепостью") + StrengthRun() +
            QStringLiteral("°, добавляем спирт крепостью") + StrengthRun() +
            QStringLiteral("° до крепости") + StrengthRun() + QStringLiteral("°"));
    const Label* make =
        Sentence(page, "lblMakeSentence", kMakeTop,
                 QStringLiteral("Нужно получить") + VolumeRun() + QStringLiteral("мл крепостью") +
                     StrengthRun() + QStringLiteral("° из спирта крепостью") + StrengthRun() +
                     QStringLiteral("°"));
    const auto box = [&](const char* name, const Label* sentence, double top, int run, bool volume,
                         QColor textColor) {
        TextBox* placed = Box(page, name, top, volume, textColor);
        centreOnBlankRun(placed, sentence, run);
        return placed;
    };
    txtMixVol1_ = box("txtMixVol1", mix, kMixTop, 0, true, kGivenBlue);
    txtMixDegr1_ = box("txtMixDegr1", mix, kMixTop, 1, false, kGivenBlue);
    txtMixVol2_ = box("txtMixVol2", mix, kMixTop, 2, true, kGivenBlue);
    txtMixDegr2_ = box("txtMixDegr2", mix, kMixTop, 3, false, kGivenBlue);
    txtUpVol_ = box("txtUpVol", up, kUpTop, 0, true, kGivenBlue);
    txtUpDegr_ = box("txtUpDegr", up, kUpTop, 1, false, kGivenBlue);
    txtUpSpirit_ = box("txtUpSpirit", up, kUpTop, 2, false, kGivenBlue);
    txtUpTarget_ = box("txtUpTarget", up, kUpTop, 3, false, kTargetGreen);
    txtMakeVol_ = box("txtMakeVol", make, kMakeTop, 0, true, kTargetGreen);
    txtMakeDegr_ = box("txtMakeDegr", make, kMakeTop, 1, false, kTargetGreen);
    txtMakeSpirit_ = box("txtMakeSpirit", make, kMakeTop, 2, false, kGivenBlue);
    lblMix_ = Answer(page, "lblMix", kMixTop);
    lblUp_ = Answer(page, "lblUp", kUpTop);
    lblMake_ = Answer(page, "lblMake", kMakeTop);
    new Label(page, QStringLiteral("lblMixNote"), {kSentenceLeft, 6636, 10200, 264},
              QStringLiteral("Точно, с учётом сжатия смеси (OIML R 22, 20 °C): объёмы не "
                             "складываются — доливайте до метки"),
              kFootFont, Qt::black);
    auto* cmdMix =
        new form::PictureButton(page, "cmdMix", {10836, 6420, 1440, 576}, context.calculatePicture);

    txtMixVol1_->setAccessibleName(QStringLiteral("Смешиваем … мл спирта"));
    txtMixDegr1_->setAccessibleName(QStringLiteral("Смешиваем спирт крепостью … °"));
    txtMixVol2_->setAccessibleName(QStringLiteral("И … мл второго спирта"));
    txtMixDegr2_->setAccessibleName(QStringLiteral("Второй спирт крепостью … °"));
    txtUpVol_->setAccessibleName(QStringLiteral("Имеется … мл"));
    txtUpDegr_->setAccessibleName(QStringLiteral("Имеется крепостью … °"));
    txtUpSpirit_->setAccessibleName(QStringLiteral("Добавляем спирт крепостью … °"));
    txtUpTarget_->setAccessibleName(QStringLiteral("До крепости … °"));
    txtMakeVol_->setAccessibleName(QStringLiteral("Нужно получить … мл"));
    txtMakeDegr_->setAccessibleName(QStringLiteral("Нужно получить крепостью … °"));
    txtMakeSpirit_->setAccessibleName(QStringLiteral("Из спирта крепостью … °"));
    cmdMix->setAccessibleName(QStringLiteral("Рассчитать"));
    declareAnswer({lblMix_});
    declareAnswer({lblUp_});
    declareAnswer({lblMake_});
    tabOrder({txtMixVol1_, txtMixDegr1_, txtMixVol2_, txtMixDegr2_, txtUpVol_, txtUpDegr_,
              txtUpSpirit_, txtUpTarget_, txtMakeVol_, txtMakeDegr_, txtMakeSpirit_});

    txtMixVol1_->setText(QStringLiteral("1000"));
    txtMixDegr1_->setText(QStringLiteral("96"));
    txtMixVol2_->setText(QStringLiteral("1000"));
    txtMixDegr2_->setText(QStringLiteral("40"));
    txtUpVol_->setText(QStringLiteral("1000"));
    txtUpDegr_->setText(QStringLiteral("35"));
    txtUpSpirit_->setText(QStringLiteral("96"));
    txtUpTarget_->setText(QStringLiteral("40"));
    txtMakeVol_->setText(QStringLiteral("700"));
    txtMakeDegr_->setText(QStringLiteral("40"));
    txtMakeSpirit_->setText(QStringLiteral("96"));
    recalculateAll();

    // Each block follows its own boxes; the picture and Return in any box run
    // all three again.
    const auto follow = [this](std::initializer_list<TextBox*> boxes, void (MixingPage::*block)()) {
        for (TextBox* box : boxes) {
            connect(box, &TextBox::changed, this, counted(block));
        }
    };
    describeRecalculating({txtMixVol1_, txtMixDegr1_, txtMixVol2_, txtMixDegr2_, txtUpVol_,
                           txtUpDegr_, txtUpSpirit_, txtUpTarget_, txtMakeVol_, txtMakeDegr_,
                           txtMakeSpirit_});
    follow({txtMixVol1_, txtMixDegr1_, txtMixVol2_, txtMixDegr2_}, &MixingPage::recalculateBlend);
    follow({txtUpVol_, txtUpDegr_, txtUpSpirit_, txtUpTarget_},
           &MixingPage::recalculateStrengthening);
    follow({txtMakeVol_, txtMakeDegr_, txtMakeSpirit_}, &MixingPage::recalculateMaking);
    calculateOn(cmdMix,
                {txtMixVol1_, txtMixDegr1_, txtMixVol2_, txtMixDegr2_, txtUpVol_, txtUpDegr_,
                 txtUpSpirit_, txtUpTarget_, txtMakeVol_, txtMakeDegr_, txtMakeSpirit_},
                &MixingPage::recalculateAll);
}

void MixingPage::recalculateAll() {
    recalculateBlend();
    recalculateStrengthening();
    recalculateMaking();
}

void MixingPage::recalculateBlend() {
    present(lblMix_, calculators::BlendAnswer(
                         {form::ToUtf8(txtMixVol1_->text()), form::ToUtf8(txtMixDegr1_->text()),
                          form::ToUtf8(txtMixVol2_->text()), form::ToUtf8(txtMixDegr2_->text())},
                         context_.separator()));
}

void MixingPage::recalculateStrengthening() {
    present(lblUp_, calculators::StrengtheningAnswer(
                        {form::ToUtf8(txtUpVol_->text()), form::ToUtf8(txtUpDegr_->text()),
                         form::ToUtf8(txtUpSpirit_->text()), form::ToUtf8(txtUpTarget_->text())},
                        context_.separator()));
}

void MixingPage::recalculateMaking() {
    present(lblMake_, calculators::MakingAnswer(
                          {form::ToUtf8(txtMakeVol_->text()), form::ToUtf8(txtMakeDegr_->text()),
                           form::ToUtf8(txtMakeSpirit_->text())},
                          context_.separator()));
}
