#pragma once

#include "form/label.h"
#include "form/text_box.h"
#include "pages/sentence_page.h"

// The reflux column page: from the heater's power, the vapour that rises, the
// hearts' and the heads' take-off at the reflux ratio and how long each
// takes, and the cooling water. The answers follow every edit; the calculate
// picture and Return in any box run them again.
class ColumnPage : public SentencePage {
    Q_OBJECT
  public:
    static constexpr PageName kName{"column", "Колонна"};

    ColumnPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    form::TextBox* txtColPower_;
    form::TextBox* txtColLoss_;
    form::TextBox* txtReflux_;
    form::TextBox* txtColVol_;
    form::TextBox* txtColDegr_;
    form::TextBox* txtColHeads_;
    form::TextBox* txtColWaterRise_;
    form::Label* lblColVapour_;
    form::Label* lblColHearts_;
    form::Label* lblColHeads_;
    form::Label* lblColWater_;
};
