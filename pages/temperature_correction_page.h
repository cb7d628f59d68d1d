#pragma once

#include "form/hidden_button.h"
#include "form/label.h"
#include "form/sentence_geometry.h"
#include "form/text.h"
#include "form/text_box.h"
#include "pages/page_binding.h"

// Temperature correction of a hydrometer reading. Every change of a box and a
// press of the button recalculate.
class TemperatureCorrectionPage : public PageBinding {
    Q_OBJECT
  public:
    static constexpr PageName kName{"temperature-correction", "Коррекция спиртуозности по Т°"};

    TemperatureCorrectionPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    form::TextBox* txtGrad_;
    form::TextBox* txtTemp_;
    form::Label* lblCorrection_;
    QLabel* lblCorrectionNote_;  // the exact figure, under the answer
};
