#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

#include "calculators/answer.h"
#include "form/label.h"
#include "form/picture_button.h"
#include "form/text.h"
#include "form/text_box.h"
#include "pages/page_context.h"

// The base of every page binding: a page's controls laid out on its page of
// the tab control, and the routines its events run. Each routine, run from any
// event, is followed by ran(), so a test can count the runs it expects.
class PageBinding : public QObject {
    Q_OBJECT
  public:
    explicit PageBinding(const PageContext& context) : context_(context) {}

  signals:
    void ran();

  protected:
    // `routine` runs after every change of a box and on every press of
    // `calculate`: a click, the screen reader's press, Return or Enter in a box.
    template <class Page>
    void recalculateOn(std::initializer_list<form::TextBox*> boxes, form::PictureButton* calculate,
                       void (Page::*routine)()) {
        const auto run = counted(routine);
        for (form::TextBox* box : boxes) {
            connect(box, &form::TextBox::changed, this, run);
        }
        calculateOn(calculate, boxes, routine);
    }

    // `routine` runs on every press of `calculate` only, Return in `boxes` included.
    template <class Page>
    void calculateOn(form::PictureButton* calculate, std::initializer_list<form::TextBox*> boxes,
                     void (Page::*routine)()) {
        connect(calculate, &form::PictureButton::activated, this, counted(routine));
        for (form::TextBox* box : boxes) {
            calculate->pressOnReturnIn({box});
        }
    }

    // The routine as a slot that reports its run.
    template <class Page, class... Args>
    [[nodiscard]] std::function<void(Args...)> counted(void (Page::*routine)(Args...)) {
        auto* page = static_cast<Page*>(this);
        return [page, routine](Args... args) {
            (page->*routine)(args...);
            emit page->ran();
        };
    }

    // Shows, hides or keeps `label` as the answer says, and beeps when it asks.
    void present(form::Label* label, const calculators::Answer<>& answer) const;

    const PageContext& context_;
};

namespace binding {

// The keyboard order of a page: each control after the one before it.
void TabOrder(std::initializer_list<QWidget*> order);

}  // namespace binding
