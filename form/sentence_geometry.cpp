#include "form/sentence_geometry.h"

#include <QFontMetricsF>

#include <cmath>

#include "form/twips.h"

namespace form {

BlankRun FindBlankRun(const QString& caption, int runIndex) {
    int found = -1;
    for (int i = 0; i < caption.size();) {
        if (caption[i] != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        int end = i;
        while (end < caption.size() && caption[end] == QLatin1Char(' ')) {
            ++end;
        }
        if (end - i >= 2 && ++found == runIndex) {
            return {i, end - i};
        }
        i = end;
    }
    return {};
}

namespace {

// Where the caption's character at `index` starts, in the parent's pixels,
// measured with the label's font as it is drawn.
double CaptionX(const Label* label, int index) {
    return label->geometry().left() +
           QFontMetricsF(label->font()).horizontalAdvance(label->text().left(index));
}

}  // namespace

void CentreOnBlankRun(TextBox* box, const Label* label, int runIndex) {
    const BlankRun run = FindBlankRun(label->text(), runIndex);
    if (run.start < 0) {
        return;
    }
    const double centrePx =
        (CaptionX(label, run.start) + CaptionX(label, run.start + run.length)) / 2.0;
    box->moveLeftTo(centrePx * kTwipsPerPixel - box->place().width / 2.0);
    box->setSentenceSpan({label, run.start, run.length});
}

void CoverSample(TextBox* box, const Label* label, const QString& sample, int occurrence) {
    int from = -1;
    for (int i = 0; i <= occurrence; ++i) {
        from = label->text().indexOf(sample, from + 1);
        if (from < 0) {
            return;
        }
    }
    box->setSentenceSpan({label, from, static_cast<int>(sample.size())});
    const double origin = CaptionX(label, from);
    const QRectF ink = QFontMetricsF(label->font()).tightBoundingRect(sample);
    const double inkLeft = std::floor(origin + ink.left());
    const double inkRight = std::ceil(origin + ink.right());
    const QRect place = box->geometry();
    double shiftPx = 0;
    if (place.left() > inkLeft) {
        shiftPx = inkLeft - place.left();
    } else if (place.left() + place.width() < inkRight) {
        shiftPx = inkRight - (place.left() + place.width());
    }
    if (shiftPx != 0) {
        box->moveLeftTo(box->place().left + shiftPx * kTwipsPerPixel);
    }
}

}  // namespace form
