#pragma once

#include "form/label.h"
#include "form/text_box.h"
#include "pages/sentence_page.h"

// The sugar wash page: what so much sugar and water make, the yeast they
// take and the raw spirit they give. Every answer follows every edit; the
// calculate picture and Return in any box run them again.
class SugarWashPage : public SentencePage {
    Q_OBJECT
  public:
    static constexpr PageName kName{"sugar-wash", "Сахарная брага"};

    SugarWashPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    form::TextBox* txtSugar_;
    form::TextBox* txtWater_;
    form::TextBox* txtFermentEff_;
    form::TextBox* txtRecovery_;
    form::TextBox* txtRawDegr_;
    form::Label* lblWash_;
    form::Label* lblYeast_;
    form::Label* lblRaw_;
    form::Label* lblWashWarning_;
};
