#pragma once

#include "calculators/mixing.h"
#include "form/label.h"
#include "form/text_box.h"
#include "pages/sentence_page.h"

// The mixing page: blending two spirits, strengthening a mixture with a
// stronger spirit, and making a volume at a strength. Each block's answer
// follows every edit of its boxes; the calculate picture and Return in any box
// run all three again.
class MixingPage : public SentencePage {
    Q_OBJECT
  public:
    static constexpr PageName kName{"mixing", "Смешивание спирта"};

    MixingPage(QWidget* page, const PageContext& context);

    void recalculateBlend();
    void recalculateStrengthening();
    void recalculateMaking();
    void recalculateAll();

  private:
    form::TextBox* txtMixVol1_;
    form::TextBox* txtMixDegr1_;
    form::TextBox* txtMixVol2_;
    form::TextBox* txtMixDegr2_;
    form::Label* lblMix_;
    form::TextBox* txtUpVol_;
    form::TextBox* txtUpDegr_;
    form::TextBox* txtUpSpirit_;
    form::TextBox* txtUpTarget_;
    form::Label* lblUp_;
    form::TextBox* txtMakeVol_;
    form::TextBox* txtMakeDegr_;
    form::TextBox* txtMakeSpirit_;
    form::Label* lblMake_;
};
