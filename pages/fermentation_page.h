#pragma once

#include "form/label.h"
#include "form/text_box.h"
#include "pages/sentence_page.h"

// The fermentation page: the strength of a fermented wash from a
// refractometer read before and after, or from a hydrometer's gravities.
// Each block's answer follows every edit of its boxes; the calculate picture
// and Return in any box run both again.
class FermentationPage : public SentencePage {
    Q_OBJECT
  public:
    static constexpr PageName kName{"fermentation", "Брожение"};

    FermentationPage(QWidget* page, const PageContext& context);

    void recalculateRefractometer();
    void recalculateHydrometer();
    void recalculateAll();

  private:
    form::TextBox* txtBrixBefore_;
    form::TextBox* txtBrixAfter_;
    form::TextBox* txtWortFactor_;
    form::Label* lblRefracto_;
    form::TextBox* txtGravityBefore_;
    form::TextBox* txtGravityAfter_;
    form::Label* lblHydro_;
};
