#pragma once

#include <QColor>
#include <QString>

#include "form/label.h"
#include "form/picture_button.h"
#include "form/text_box.h"
#include "pages/page_binding.h"
#include "pages/page_style.h"

// The base of the pages whose boxes stand in sentences, in one look: sentences
// in Arial bold 12 pt, white boxes centred on runs of blanks in them, each
// answer in dark red under its sentences, a foot note that says where the
// numbers come from, and the calculate picture where every page has it.
class SentencePage : public PageBinding {
    Q_OBJECT
  protected:
    // What a box holds sets its width, its length and the blanks it stands
    // on: a volume shows nine digits (100 000 litres in millilitres), a
    // strength, a share or a reading decimals such as 96,6, 38,55 or 1,0805.
    enum class BoxKind { Volume, Strength };

    // Sentences stand this far apart when one follows another.
    static constexpr double kLineStep = 480;
    // An answer's top under the top of its last sentence, and its height:
    // room for one line, or for two.
    static constexpr double kAnswerDrop = 504;
    static constexpr double kOneLine = 408;
    static constexpr double kTwoLines = 816;

    SentencePage(QWidget* page, const PageContext& context) : PageBinding(context), page_(page) {}

    // The run of blanks a box of `kind` stands on.
    [[nodiscard]] static QString run(BoxKind kind);

    form::Label* sentence(const char* name, double top, const QString& caption);
    // A box on the `run`-th run of blanks of `sentence`, which stands at `top`,
    // in the colours of its role (recorded in the page's description).
    form::TextBox* box(const char* name, const form::Label* sentence, double top, int run,
                       BoxKind kind, BoxRole role = BoxRole::Given);
    // A hidden answer at `top`, centred across the page.
    form::Label* answer(const char* name, double top, double height = kOneLine);
    // The note at the foot of the page, beside the calculate picture, in
    // `lines` lines, the last of them at the same place on every page.
    form::Label* footNote(const char* name, const QString& text, int lines = 1,
                          QColor textColor = page_style::kNoteGrey);
    form::PictureButton* calculatePicture(const char* name);
    // A decimal in the user's separator, as a box shows it at start.
    [[nodiscard]] QString decimal(const char* whole, const char* fraction) const;

  private:
    QWidget* page_;
};
