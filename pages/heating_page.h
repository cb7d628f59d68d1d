#pragma once

#include "form/label.h"
#include "form/text_box.h"
#include "pages/sentence_page.h"

// The heating and boiling page: how long the still takes to heat, the power
// that heats it in a given time, and what strength boils in the pot and its
// vapour at the thermometer's reading. Each block's answers follow every edit
// of its boxes; the calculate picture and Return in any box run both again.
class HeatingPage : public SentencePage {
    Q_OBJECT
  public:
    static constexpr PageName kName{"heating", "Нагрев и кипение"};

    HeatingPage(QWidget* page, const PageContext& context);

    void recalculateHeating();
    void recalculateBoiling();
    void recalculateAll();

  private:
    form::TextBox* txtHeatVol_;
    form::TextBox* txtHeatFrom_;
    form::TextBox* txtHeatTo_;
    form::TextBox* txtHeatPower_;
    form::TextBox* txtHeatEff_;
    form::Label* lblHeatTime_;
    form::TextBox* txtHeatMinutes_;
    form::Label* lblHeatPower_;
    form::TextBox* txtPotTemp_;
    form::TextBox* txtPressure_;
    form::Label* lblBoil_;
};
