#include "pages/sentence_look.h"

#include "pages/page_style.h"

namespace sentence_look {

namespace {

using page_style::kAnswerFont;
using page_style::kSentenceFont;

constexpr form::FontStyle kFootFont{"Arial", 9, false};
const QColor kWhite(255, 255, 255);

constexpr double kVolumeWidth = 1200;
constexpr double kStrengthWidth = 720;
constexpr int kVolumeLength = 12;
constexpr int kStrengthLength = 6;
// Each run a little wider than its box in the sentence's font.
constexpr int kVolumeBlanks = 19;
constexpr int kStrengthBlanks = 12;

constexpr double kSentenceLeft = 360;
constexpr double kSentenceWidth = 12000;
constexpr double kSentenceHeight = 264;
// A box stands this much above its sentence's top, as on the other pages.
constexpr double kBoxRise = 36;
constexpr double kBoxHeight = 408;

// The foot note ends before the calculate picture; its last line is where
// the mixing page's is.
constexpr double kFootWidth = 10320;
constexpr double kFootLastTop = 6636;
constexpr double kFootLineHeight = 240;
constexpr form::Twips kCalculatePlace{10836, 6420, 1440, 576};

}  // namespace

QString Run(BoxKind kind) {
    return QString(kind == BoxKind::Volume ? kVolumeBlanks : kStrengthBlanks, QLatin1Char(' '));
}

form::Label* Sentence(QWidget* page, const char* name, double top, const QString& caption) {
    return new form::Label(page, QString::fromLatin1(name),
                           {kSentenceLeft, top, kSentenceWidth, kSentenceHeight}, caption,
                           kSentenceFont, Qt::black);
}

form::TextBox* Box(QWidget* page, const char* name, const form::Label* sentence, double top,
                   int run, BoxKind kind, QColor textColor) {
    const bool volume = kind == BoxKind::Volume;
    auto* box = new form::TextBox(
        page, QString::fromLatin1(name),
        {0, top - kBoxRise, volume ? kVolumeWidth : kStrengthWidth, kBoxHeight}, kSentenceFont,
        textColor, kWhite, volume ? kVolumeLength : kStrengthLength);
    form::CentreOnBlankRun(box, sentence, run);
    return box;
}

form::Label* Answer(QWidget* page, const char* name, double top, double height) {
    auto* answer = new form::Label(page, QString::fromLatin1(name),
                                   {kSentenceLeft, top, kSentenceWidth, height}, QString(),
                                   kAnswerFont, kAnswerRed, Qt::AlignHCenter);
    answer->hide();
    return answer;
}

form::Label* FootLine(QWidget* page, const char* name, const QString& text, int lines) {
    const double top = kFootLastTop - (lines - 1) * kFootLineHeight;
    return new form::Label(page, QString::fromLatin1(name),
                           {kSentenceLeft, top, kFootWidth, lines * kFootLineHeight + 24}, text,
                           kFootFont, page_style::kNoteGrey);
}

form::PictureButton* CalculatePicture(QWidget* page, const char* name, const PageContext& context) {
    auto* picture = new form::PictureButton(page, name, kCalculatePlace, context.calculatePicture);
    picture->setAccessibleName(QStringLiteral("Рассчитать"));
    return picture;
}

QString Decimal(const PageContext& context, const char* whole, const char* fraction) {
    return QString::fromLatin1(whole) + context.decimalSeparator() + QString::fromLatin1(fraction);
}

}  // namespace sentence_look
