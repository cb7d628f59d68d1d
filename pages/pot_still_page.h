#pragma once

#include "form/label.h"
#include "form/line_chart.h"
#include "form/text_box.h"
#include "pages/sentence_page.h"

// The pot still's run: what the first drops are and how fast they come, and
// at the stop strength how long the run took, what the jar holds and what is
// left in the pot, with the run drawn as a chart of the spout's strength and
// the pot's temperature over the volume collected. The answers and the chart
// follow every edit; the calculate picture and Return in any box run them
// again.
class PotStillPage : public SentencePage {
    Q_OBJECT
  public:
    static constexpr PageName kName{"pot-still", "Перегонка в кубе"};

    PotStillPage(QWidget* page, const PageContext& context);

    void recalculate();

  private:
    form::TextBox* txtRunVol_;
    form::TextBox* txtRunDegr_;
    form::TextBox* txtRunPower_;
    form::TextBox* txtRunEff_;
    form::TextBox* txtRunStop_;
    form::Label* lblRunStart_;
    form::Label* lblRunEnd_;
    form::LineChart* picRunChart_;
};
