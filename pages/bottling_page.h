#pragma once

#include <array>

#include "calculators/bottling.h"
#include "form/hidden_button.h"
#include "form/label.h"
#include "form/sentence_geometry.h"
#include "form/style.h"
#include "form/text.h"
#include "form/text_box.h"
#include "pages/page_binding.h"

// The bottling table. Every change of a box and a press of the button
// recalculate the thirteen lines.
class BottlingPage : public PageBinding {
    Q_OBJECT
  public:
    static constexpr PageName kName{"bottling", "Бутылирование"};

    BottlingPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    // Empties every line and its exact figure.
    void clearTable();
    // Writes a line, its exact figure (tooltip) and its note, only where they change.
    void showLine(std::size_t row, const QString& line, const QString& exactFigure,
                  const QString& note);
    // Shows the notes' heading while any note shows.
    void showNotesHeading();

    form::TextBox* txtBefore_;
    form::TextBox* txtAfter_;
    std::array<form::Label*, calculators::kBottleCount> lines_{};
    // The exact figure of each filled line, beside it.
    std::array<QLabel*, calculators::kBottleCount> notes_{};
    // Above the notes: the formula they are counted by.
    QLabel* notesHeading_;
};
