#pragma once

#include <QObject>

#include "form/controls.h"
#include "form/picture_button.h"
#include "pages/page_context.h"

// Page 5: juice sweetening. An edit hides the answer; the button computes it.
class SweeteningPage : public QObject {
    Q_OBJECT
  public:
    SweeteningPage(QWidget* page, const PageContext& context);

    void cmdGoSaharJuice_Click();

  private:
    const PageContext& context_;
    form::TextBox* txtJuiceVol_;
    form::TextBox* txtJuicePerc_;
    form::TextBox* txtMashVol_;
    form::TextBox* txtMashPerc_;
    form::Label* lblSaharJuice_;
};
