#pragma once

#include <QObject>

#include "form/controls.h"
#include "pages/page_context.h"

// Page 6: power regulator. The scroll bar writes the wanted power into its box,
// whose change computes the reading; the rated power sets the scroll bar's range.
class PowerRegulatorPage : public QObject {
    Q_OBJECT
  public:
    PowerRegulatorPage(QWidget* page, const PageContext& context);

    // The window's start-up steps for this page: the rated power and the range.
    void Load();
    void txtPowerNeed_Change();
    void txtPower_Change();
    void scrPowerNeed_Change();

  private:
    const PageContext& context_;
    form::TextBox* txtPower_;
    form::TextBox* txtPowerNeed_;
    form::ScrollBar* scrPowerNeed_;
    form::TextBox* txtVolt_;
};
