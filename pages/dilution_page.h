#pragma once

#include "calculators/dilution.h"
#include "form/hidden_button.h"
#include "form/label.h"
#include "form/sentence_geometry.h"
#include "form/text.h"
#include "form/text_box.h"
#include "pages/page_binding.h"

// Spirit dilution. Every change of a box and a press of the button recalculate;
// the answer label shows the sentence, hides, or keeps its state.
class DilutionPage : public PageBinding {
    Q_OBJECT
  public:
    static constexpr PageName kName{"dilution", "Разведение спирта"};

    DilutionPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    calculators::DilutionFields fields_;  // the drink and the water, kept between runs
    form::TextBox* txtMlS_;
    form::TextBox* txtDegrS_;
    form::TextBox* txtDegrR_;
    form::Label* lblProcess_;
    QLabel* lblProcessNote_;  // the exact figure, under the answer
};
