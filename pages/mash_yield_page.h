#pragma once

#include "form/hidden_button.h"
#include "form/label.h"
#include "form/sentence_geometry.h"
#include "form/text.h"
#include "form/text_box.h"
#include "pages/page_binding.h"

// Spirit yield from mash. Every change of a box and a press of the button
// recalculate.
class MashYieldPage : public PageBinding {
    Q_OBJECT
  public:
    static constexpr PageName kName{"mash-yield", "Выход спирта из браги"};

    MashYieldPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    form::TextBox* txtVolMash_;
    form::TextBox* txtDegrSuc_;
    form::Label* lblACFruit_;
};
