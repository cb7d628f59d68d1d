#pragma once

#include "form/label.h"
#include "form/sentence_geometry.h"
#include "form/style.h"
#include "form/text.h"
#include "form/text_box.h"
#include "pages/page_binding.h"

// Juice sweetening. An edit hides the answer; a press of the button computes it.
class SweeteningPage : public PageBinding {
    Q_OBJECT
  public:
    static constexpr PageName kName{"sweetening", "Подслащение сока"};

    SweeteningPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    form::TextBox* txtJuiceVol_;
    form::TextBox* txtJuicePerc_;
    form::TextBox* txtMashVol_;
    form::TextBox* txtMashPerc_;
    form::Label* lblSaharJuice_;
};
