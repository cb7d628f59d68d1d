#include "pages/sentence_page.h"

#include "pages/page_style.h"

namespace {

using page_style::kAnswerFont;
using page_style::kSentenceFont;

const QColor kWhite(255, 255, 255);
const QColor kGivenBlue(0, 0, 192);
const QColor kWantedGreen(0, 64, 0);
const QColor kAnswerRed(128, 0, 0);

// Each box shows the longest text it takes whole, digits and a separator in
// the sentence's font: nine characters (100000000 ml, 99999,999 l), or six
// (1,0805).
constexpr double kVolumeWidth = 1260;
constexpr double kStrengthWidth = 840;
constexpr int kVolumeLength = 9;
constexpr int kStrengthLength = 6;
// Each run a little wider than its box in the sentence's font, and the longest
// sentence still on one line.
constexpr int kVolumeBlanks = 19;
constexpr int kStrengthBlanks = 13;

constexpr double kSentenceLeft = 360;
constexpr double kSentenceWidth = 12000;
constexpr double kSentenceHeight = 264;
// A box stands this much above its sentence's top, as on the other pages.
constexpr double kBoxRise = 36;
constexpr double kBoxHeight = 408;

// The foot note ends before the calculate picture.
constexpr double kFootWidth = 10200;
constexpr double kFootLastTop = 6636;
constexpr double kFootLineHeight = 240;
constexpr double kFootBelowLine = 24;
constexpr form::Twips kCalculatePlace{10836, 6420, 1440, 576};

}  // namespace

QString SentencePage::run(BoxKind kind) {
    return QString(kind == BoxKind::Volume ? kVolumeBlanks : kStrengthBlanks, QLatin1Char(' '));
}

form::Label* SentencePage::sentence(const char* name, double top, const QString& caption) {
    return new form::Label(page_, QString::fromLatin1(name),
                           {kSentenceLeft, top, kSentenceWidth, kSentenceHeight}, caption,
                           kSentenceFont, Qt::black);
}

form::TextBox* SentencePage::box(const char* name, const form::Label* sentence, double top, int run,
                                 BoxKind kind, BoxRole role) {
    const bool volume = kind == BoxKind::Volume;
    const QColor textColor = role == BoxRole::Wanted ? kWantedGreen : kGivenBlue;
    auto* box = new form::TextBox(
        page_, QString::fromLatin1(name),
        {0, top - kBoxRise, volume ? kVolumeWidth : kStrengthWidth, kBoxHeight}, kSentenceFont,
        textColor, kWhite, volume ? kVolumeLength : kStrengthLength);
    centreOnBlankRun(box, sentence, run);
    describeRole(box, role);
    return box;
}

form::Label* SentencePage::answer(const char* name, double top, double height) {
    auto* answer = new form::Label(page_, QString::fromLatin1(name),
                                   {kSentenceLeft, top, kSentenceWidth, height}, QString(),
                                   kAnswerFont, kAnswerRed, Qt::AlignHCenter);
    answer->hide();
    return answer;
}

form::Label* SentencePage::footNote(const char* name, const QString& text, int lines,
                                    QColor textColor) {
    const double top = kFootLastTop - (lines - 1) * kFootLineHeight;
    return new form::Label(
        page_, QString::fromLatin1(name),
        {kSentenceLeft, top, kFootWidth, lines * kFootLineHeight + kFootBelowLine}, text,
        page_style::kNoteFont, textColor);
}

form::PictureButton* SentencePage::calculatePicture(const char* name) {
    auto* picture =
        new form::PictureButton(page_, name, kCalculatePlace, context_.calculatePicture);
    picture->setAccessibleName(QStringLiteral("Рассчитать"));
    return picture;
}

QString SentencePage::decimal(const char* whole, const char* fraction) const {
    return QString::fromLatin1(whole) + context_.decimalSeparator() + QString::fromLatin1(fraction);
}
