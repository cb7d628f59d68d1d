#pragma once

#include <QObject>

#include <array>

#include "calculators/bottling.h"
#include "form/controls.h"
#include "form/picture_button.h"
#include "pages/page_context.h"

// Page 1: the bottling table. Every change of a box and a click run Butyl.
class BottlingPage : public QObject {
    Q_OBJECT
  public:
    BottlingPage(QWidget* page, const PageContext& context);

    void Butyl();
    void TurnOFF();

  private:
    const PageContext& context_;
    form::TextBox* txtBefore_;
    form::TextBox* txtAfter_;
    std::array<form::Label*, calculators::kBottleCount> lines_{};
    // The exact figure of each filled line, beside it.
    std::array<QLabel*, calculators::kBottleCount> notes_{};
};
