#pragma once

#include <QObject>

#include "form/controls.h"
#include "form/picture_button.h"
#include "pages/page_context.h"

// Page 2: spirit yield from mash. Every change of a box and a click run ACFruit.
class MashYieldPage : public QObject {
    Q_OBJECT
  public:
    MashYieldPage(QWidget* page, const PageContext& context);

    void ACFruit();

  private:
    const PageContext& context_;
    form::TextBox* txtVolMash_;
    form::TextBox* txtDegrSuc_;
    form::Label* lblACFruit_;
};
