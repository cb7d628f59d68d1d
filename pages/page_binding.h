#pragma once

#include <QObject>

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

#include "calculators/answer.h"
#include "form/label.h"
#include "form/picture_button.h"
#include "form/text.h"
#include "form/text_box.h"
#include "pages/box_role.h"
#include "pages/page_context.h"

// A page's key and its header's caption, declared once in its binding's class
// (`kName`), so that the roster and --help know them before any page is made.
struct PageName {
    const char* key = "";      // a short Latin name: row tags, file names, opening a page
    const char* caption = "";  // its header's caption, UTF-8
};

// A box the user types into, as its page lays it out.
struct BoxDescription {
    QString name;
    QString sentence;             // the label whose sentence it stands in, or empty
    QString sample;               // the number it hides there, or empty for a run of blanks
    int occurrence = 0;           // which such number or which run of blanks
    bool recalculates = false;    // its change runs the page's routine
    BoxRole role = BoxRole::Own;  // its colours, when a sentence page's
};

// What a page is, as its binding made it: the one place that says so, read by
// the window for the header's caption and by the tests and tools.
struct PageDescription {
    QString key;                        // a short Latin name: row tags, file names, opening a page
    QString caption;                    // its header's caption
    std::vector<BoxDescription> boxes;  // in the order they are laid out
    QStringList keyboardOrder;          // the controls the Tab key visits, in order
    QString calculate;                  // the calculate picture, or empty
    QStringList answers;                // where the page answers
    bool followsPointer = false;        // its routine runs on every pointer move
};

// The base of every page binding: a page's controls laid out on its page of
// the tab control, and the routines its events run. Each routine, run from any
// event, is followed by ran(), so a test can count the runs it expects.
class PageBinding : public QObject {
    Q_OBJECT
  public:
    explicit PageBinding(const PageContext& context) : context_(context) {}

    [[nodiscard]] const PageDescription& description() const { return description_; }

  signals:
    void ran();

  protected:
    // The page's key and its header's caption: its class's `kName`.
    void describe(const PageName& name);
    // Places `box` over the `occurrence`-th `sample` number of `sentence`.
    void coverSample(form::TextBox* box, const form::Label* sentence, const QString& sample,
                     int occurrence = 0);
    // Centres `box` on the `run`-th run of blanks of `sentence`.
    void centreOnBlankRun(form::TextBox* box, const form::Label* sentence, int run);
    // A box that stands in no sentence.
    void describeBox(form::TextBox* box);
    // The colours a sentence page gives `box`.
    void describeRole(const form::TextBox* box, BoxRole role);
    // Boxes whose change runs one of the page's routines.
    void describeRecalculating(std::initializer_list<form::TextBox*> boxes);
    // The labels, or the box, where the page answers, as one answer read together.
    void declareAnswer(const std::vector<QWidget*>& parts, const QStringList& names = {});
    // The keyboard order of the page: each control after the one before it.
    void tabOrder(std::initializer_list<QWidget*> order);
    // The page's routine runs on every pointer move over the tab control.
    void describeFollowingPointer() { description_.followsPointer = true; }

    // `routine` runs after every change of a box and on every press of
    // `calculate`: a click, the screen reader's press, Return or Enter in a box.
    template <class Page>
    void recalculateOn(std::initializer_list<form::TextBox*> boxes, form::PictureButton* calculate,
                       void (Page::*routine)()) {
        followEdits(boxes, routine);
        calculateOn(calculate, boxes, routine);
    }

    // `routine` runs after every change of one of `boxes`: a block of a page
    // whose blocks answer apart.
    template <class Page>
    void followEdits(std::initializer_list<form::TextBox*> boxes, void (Page::*routine)()) {
        const auto run = counted(routine);
        for (form::TextBox* box : boxes) {
            connect(box, &form::TextBox::changed, this, run);
        }
        describeRecalculating(boxes);
    }

    // `routine` runs on every press of `calculate` only, Return in `boxes` included.
    template <class Page>
    void calculateOn(form::PictureButton* calculate, std::initializer_list<form::TextBox*> boxes,
                     void (Page::*routine)()) {
        connect(calculate, &form::PictureButton::activated, this, counted(routine));
        description_.calculate = calculate->objectName();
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

  private:
    BoxDescription& boxDescription(const form::TextBox* box);

    PageDescription description_;
};
