#pragma once

#include <QObject>

#include "form/controls.h"
#include "form/picture_button.h"
#include "pages/page_context.h"

// Page 3: temperature correction of a hydrometer reading. Every change of a box
// and a click run Correction.
class TemperatureCorrectionPage : public QObject {
    Q_OBJECT
  public:
    TemperatureCorrectionPage(QWidget* page, const PageContext& context);

    void Correction();

  private:
    const PageContext& context_;
    form::TextBox* txtGrad_;
    form::TextBox* txtTemp_;
    form::Label* lblCorrection_;
    QLabel* lblCorrectionNote_;  // the exact figure, under the answer
};
