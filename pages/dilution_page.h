#pragma once

#include <QObject>

#include "calculators/dilution.h"
#include "form/controls.h"
#include "form/picture_button.h"
#include "pages/page_context.h"

// Page 0: spirit dilution. Every change of a box and a click on the button run
// Calc; the answer label shows the sentence, hides, or keeps its state.
class DilutionPage : public QObject {
    Q_OBJECT
  public:
    DilutionPage(QWidget* page, const PageContext& context);

    void Calc();

  private:
    const PageContext& context_;
    calculators::DilutionFields fields_;  // DrinkMl and WaterMl
    form::TextBox* txtMlS_;
    form::TextBox* txtDegrS_;
    form::TextBox* txtDegrR_;
    form::Label* lblProcess_;
    QLabel* lblProcessNote_;  // the exact figure, under the answer
};
