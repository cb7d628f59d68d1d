#pragma once

#include <QColor>
#include <QString>

#include "form/controls.h"
#include "form/picture_button.h"
#include "pages/page_context.h"

// The look of the pages whose boxes stand in sentences, as on the mixing page:
// sentences in Arial bold 12 pt, white boxes centred on runs of blanks in
// them, each answer in dark red under its sentences, a grey foot line that
// says where the numbers come from, and the calculate picture at the place it
// has on every page.
namespace sentence_look {

// What a box holds sets its width, its length and the blanks it stands on:
// a volume shows eight digits (10 000 litres in millilitres), a strength,
// share or reading decimals such as 96,6, 38,55 or 1,080.
enum class BoxKind { Volume, Strength };

inline const QColor kGivenBlue(0, 0, 192);
inline const QColor kWantedGreen(0, 64, 0);
inline const QColor kAnswerRed(128, 0, 0);

// Sentences stand this far apart when one follows another.
inline constexpr double kLineStep = 480;
// An answer's top under the top of its last sentence, and its height: room
// for one line, or for two.
inline constexpr double kAnswerDrop = 504;
inline constexpr double kOneLine = 408;
inline constexpr double kTwoLines = 816;

// The run of blanks a box of `kind` stands on.
[[nodiscard]] QString Run(BoxKind kind);

form::Label* Sentence(QWidget* page, const char* name, double top, const QString& caption);

// A box on the `run`-th run of blanks of `sentence`, which stands at `top`.
form::TextBox* Box(QWidget* page, const char* name, const form::Label* sentence, double top,
                   int run, BoxKind kind, QColor textColor = kGivenBlue);

// A hidden answer at `top`, centred across the page.
form::Label* Answer(QWidget* page, const char* name, double top, double height = kOneLine);

// The grey note at the foot of the page, beside the calculate picture, in
// `lines` lines whose last stands where the mixing page's one line does.
form::Label* FootLine(QWidget* page, const char* name, const QString& text, int lines = 1);

form::PictureButton* CalculatePicture(QWidget* page, const char* name, const PageContext& context);

// A decimal in the user's separator, as a box shows it at start.
[[nodiscard]] QString Decimal(const PageContext& context, const char* whole, const char* fraction);

}  // namespace sentence_look
