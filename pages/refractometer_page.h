#pragma once

#include "form/keyboard_slider.h"
#include "form/label.h"
#include "form/line.h"
#include "form/picture.h"
#include "form/style.h"
#include "form/tab_control.h"
#include "form/text.h"
#include "form/text_box.h"
#include "form/twips.h"
#include "pages/page_binding.h"

// The refractometer. The tab control's pointer moves drive the slider and the
// three tiles, whatever page is current.
class RefractometerPage : public PageBinding {
    Q_OBJECT
  public:
    static constexpr PageName kName{"refractometer", "Рефрактометр"};

    // `pageIndex` is the tab control's page this one is shown on.
    RefractometerPage(form::TabControl* tabs, int pageIndex, const PageContext& context);

    // The pointer at (x, y) twips in the pages' coordinates, moved anywhere over
    // the tab control: the slider and the tiles.
    void followPointer(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float x, float y);

  private:
    // Adds ticks 1 to 10 of each colour, copied from tick 0 and shown.
    void buildScale();

    form::TabControl* tabs_;
    int pageIndex_;
    form::Picture* imgBegun_;
    form::KeyboardSlider* sldBrix_;
    form::Label* txtBrix_;
    form::Label* txtSahar_;
    form::Label* txtSpirt_;
    form::LineArray linBSW_;
    form::LineArray linBSG_;
};
