#include "pages/bottling_page.h"

#include <algorithm>

#include "calculators/exact_figures.h"
#include "form/announcer.h"
#include "pages/page_style.h"

namespace {

using page_style::kSentenceFont;

constexpr form::FontStyle kLineFont{"Arial", 10.2, true};

struct LineStyle {
    double top;
    QColor color;
};

const std::array<LineStyle, calculators::kBottleCount> kLineStyles{{
    {1728, QColor(64, 0, 0)},
    {2136, QColor(128, 64, 0)},
    {2544, QColor(64, 64, 64)},
    {2952, QColor(0, 64, 0)},
    {3360, QColor(0, 0, 64)},
    {3780, QColor(64, 0, 0)},
    {4176, QColor(0, 0, 0)},
    {4584, QColor(64, 0, 64)},
    {4992, QColor(64, 64, 0)},
    {5400, QColor(0, 64, 64)},
    {5808, QColor(128, 64, 64)},
    {6216, QColor(64, 64, 64)},
    {6624, QColor(192, 0, 0)},
}};

// The notes stand in a column right-aligned to the left of the calculate
// picture, each a little lower than its line so their baselines meet. The
// longest line the formula has a figure for ends left of the longest such
// note; the longer lines of strengths out of the tables get short notes.
constexpr double kNoteLeft = 6600;
constexpr double kNoteRight = 10725;
constexpr double kNoteDrop = 27;
// The column's heading stands one line's pitch above its first note.
constexpr double kLinePitch = 408;

QString NoteName(const char* lineName) {
    return QString::fromLatin1(lineName) + QStringLiteral("Note");
}

}  // namespace

BottlingPage::BottlingPage(QWidget* page, const PageContext& context) : PageBinding(context) {
    describe(kName);
    using form::Label;
    using form::TextBox;
    auto* conditions = new Label(page, "lblConditions", {468, 936, 5772, 264},
                                 QStringLiteral("Спирт крепостью 99  ° разводим до 99  °"),
                                 kSentenceFont, Qt::black);
    txtBefore_ = new TextBox(page, "txtBefore", {2592, 900, 408, 408}, kSentenceFont,
                             QColor(0, 0, 192), Qt::white, 2);
    txtAfter_ = new TextBox(page, "txtAfter", {4752, 900, 408, 408}, kSentenceFont,
                            QColor(0, 128, 0), Qt::white, 2);
    coverSample(txtBefore_, conditions, QStringLiteral("99"), 0);
    coverSample(txtAfter_, conditions, QStringLiteral("99"), 1);
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        lines_[row] = new Label(page, calculators::kBottles[row].labelName,
                                {468, kLineStyles[row].top, 9336, 264}, QString(), kLineFont,
                                kLineStyles[row].color);
    }
    for (std::size_t row = 0; row < notes_.size(); ++row) {
        notes_[row] = page_style::MakeNote(
            page, NoteName(calculators::kBottles[row].labelName),
            {kNoteLeft, kLineStyles[row].top + kNoteDrop, kNoteRight - kNoteLeft, 264},
            Qt::AlignRight);
    }
    notesHeading_ = page_style::MakeNote(
        page, QStringLiteral("lblBottleNotesHeading"),
        {kNoteLeft, kLineStyles[0].top - kLinePitch + kNoteDrop, kNoteRight - kNoteLeft, 264},
        Qt::AlignRight);
    notesHeading_->setText(form::FromUtf8(std::string(calculators::kBottlingNotesHeading)));
    auto* cmdGoo =
        new form::PictureButton(page, "cmdGoo", {10836, 6420, 1440, 576}, context.calculatePicture);
    form::AddHiddenButton(page, "cmdGooOld", {8064, 6840, 1560, 480}, QStringLiteral("Рассчитать"));
    txtBefore_->setAccessibleName(QStringLiteral("Спирт крепостью … °"));
    txtAfter_->setAccessibleName(QStringLiteral("Разводим до … °"));
    cmdGoo->setAccessibleName(QStringLiteral("Рассчитать"));
    declareAnswer({lines_.begin(), lines_.end()});
    tabOrder({txtBefore_, txtAfter_});

    txtBefore_->setText(QStringLiteral("96"));
    txtAfter_->setText(QStringLiteral("40"));
    recalculateOn({txtBefore_, txtAfter_}, cmdGoo, &BottlingPage::recalculate);
    // The table starts empty, whatever the boxes hold.
    clearTable();
}

void BottlingPage::clearTable() {
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        showLine(row, QString(), QString(), QString());
    }
    showNotesHeading();
}

void BottlingPage::showNotesHeading() {
    notesHeading_->setVisible(std::any_of(notes_.begin(), notes_.end(),
                                          [](const QLabel* note) { return !note->isHidden(); }));
}

void BottlingPage::showLine(std::size_t row, const QString& line, const QString& exactFigure,
                            const QString& note) {
    // Every write repaints and tells a screen reader, so a line that stays as it
    // was is left alone.
    if (lines_[row]->text() != line) {
        lines_[row]->setText(line);
    }
    lines_[row]->setNote(exactFigure);
    page_style::ShowNote(notes_[row], note);
}

void BottlingPage::recalculate() {
    const std::string before = form::ToUtf8(txtBefore_->text());
    const std::string after = form::ToUtf8(txtAfter_->text());
    const calculators::Answer<calculators::BottleLines> table =
        calculators::BottlingTable(before, after, context_.separator());
    const auto exact = calculators::BottlingExactFigures(before, after, context_.separator());
    const auto notes = calculators::BottlingExactNotes(before, after, context_.separator());
    // Each line, its tooltip and its note get their final text at once: nothing
    // paints during the routine, so the table looks emptied and filled again.
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        if (table.text[row].empty()) {
            showLine(row, QString(), QString(), QString());
        } else {
            showLine(row, form::FromUtf8(table.text[row]), form::FromUtf8(exact[row]),
                     form::FromUtf8(notes[row]));
        }
    }
    showNotesHeading();
    if (table.beep) {
        context_.beep();
    }
}
