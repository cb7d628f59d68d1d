#pragma once

#include "form/label.h"
#include "form/text_box.h"
#include "pages/sentence_page.h"

// The cuts page: how much of a raw spirit goes to the heads, the hearts and
// the tails, and how much drink the hearts make. Both answers follow every
// edit; the calculate picture and Return in any box run them again.
class CutsPage : public SentencePage {
    Q_OBJECT
  public:
    static constexpr PageName kName{"cuts", "Дробная перегонка"};

    CutsPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    form::TextBox* txtCutVol_;
    form::TextBox* txtCutDegr_;
    form::TextBox* txtHeadsShare_;
    form::TextBox* txtHeadsDegr_;
    form::TextBox* txtTailsShare_;
    form::TextBox* txtTailsDegr_;
    form::TextBox* txtHeartsDegr_;
    form::TextBox* txtDrinkDegr_;
    form::Label* lblCuts_;
    form::Label* lblCutsDrink_;
};
