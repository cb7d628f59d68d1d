#include "pages/page_binding.h"

void PageBinding::present(form::Label* label, const calculators::Answer<>& answer) const {
    switch (answer.change) {
        case calculators::AnswerChange::Show:
            label->setText(form::FromUtf8(answer.text));
            label->show();
            break;
        case calculators::AnswerChange::Hide:
            label->hide();
            break;
        case calculators::AnswerChange::Keep:
            break;
    }
    if (answer.beep) {
        context_.beep();
    }
}

namespace binding {

void TabOrder(std::initializer_list<QWidget*> order) {
    QWidget* before = nullptr;
    for (QWidget* control : order) {
        if (before) {
            QWidget::setTabOrder(before, control);
        }
        before = control;
    }
}

}  // namespace binding
