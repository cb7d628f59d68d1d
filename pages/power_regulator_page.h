#pragma once

#include "form/label.h"
#include "form/scroll_bar.h"
#include "form/sentence_geometry.h"
#include "form/style.h"
#include "form/text.h"
#include "form/text_box.h"
#include "pages/page_binding.h"

// Power regulator. The scroll bar writes the wanted power into its box, whose
// change computes the reading; the rated power sets the scroll bar's range.
// Starts with the rated power written in, as a user would have typed it.
class PowerRegulatorPage : public PageBinding {
    Q_OBJECT
  public:
    static constexpr PageName kName{"power-regulator", "Регулятор мощности РМ-2"};

    PowerRegulatorPage(QWidget* page, const PageContext& context);

    // The wanted power's box changed: a new reading.
    void readingForWantedPower();
    // The rated power's box changed: a new range for the scroll bar.
    void rangeForRatedPower();
    // The scroll bar moved or changed: its position into the wanted power's box.
    void writeWantedPower();

  private:
    form::TextBox* txtPower_;
    form::TextBox* txtPowerNeed_;
    form::ScrollBar* scrPowerNeed_;
    form::TextBox* txtVolt_;
};
