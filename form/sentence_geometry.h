#pragma once

#include <QString>

#include "form/label.h"
#include "form/text_box.h"

// Boxes laid into sentences: each box stands on a run of blanks or over a
// sample number of its sentence's caption, measured with the sentence's font as
// drawn. The box keeps the characters it stands on (TextBox::sentenceSpan), so
// a screen reader reads the sentence with the box's value in their place.
namespace form {

// Index of the first blank of the n-th run (0-based) of two or more blanks in a
// caption, and the run's length; -1 when there is no such run.
struct BlankRun {
    int start = -1;
    int length = 0;
};
BlankRun FindBlankRun(const QString& caption, int runIndex);

// Centres a box on the n-th run of blanks of a label's caption, measured with the
// label's font as drawn; keeps its top, width and height.
void CentreOnBlankRun(TextBox* box, const Label* label, int runIndex);

// Makes sure a box laid over a sample number of its label's caption (the n-th
// occurrence, 0-based) hides all of it: moves the box the least distance that
// covers the number's ink, measured with the label's font as drawn.
void CoverSample(TextBox* box, const Label* label, const QString& sample, int occurrence = 0);

}  // namespace form
