#include "pages/page_binding.h"

#include <algorithm>
#include <utility>

#include "form/announcer.h"
#include "form/sentence_geometry.h"

void PageBinding::describe(const PageName& name) {
    description_.key = QString::fromLatin1(name.key);
    description_.caption = QString::fromUtf8(name.caption);
}

BoxDescription& PageBinding::boxDescription(const form::TextBox* box) {
    const auto found = std::find_if(
        description_.boxes.begin(), description_.boxes.end(),
        [box](const BoxDescription& known) { return known.name == box->objectName(); });
    if (found != description_.boxes.end()) {
        return *found;
    }
    BoxDescription added;
    added.name = box->objectName();
    return description_.boxes.emplace_back(std::move(added));
}

void PageBinding::coverSample(form::TextBox* box, const form::Label* sentence,
                              const QString& sample, int occurrence) {
    form::CoverSample(box, sentence, sample, occurrence);
    BoxDescription& described = boxDescription(box);
    described.sentence = sentence->objectName();
    described.sample = sample;
    described.occurrence = occurrence;
}

void PageBinding::describeRole(const form::TextBox* box, BoxRole role) {
    boxDescription(box).role = role;
}

void PageBinding::centreOnBlankRun(form::TextBox* box, const form::Label* sentence, int run) {
    form::CentreOnBlankRun(box, sentence, run);
    BoxDescription& described = boxDescription(box);
    described.sentence = sentence->objectName();
    described.occurrence = run;
}

void PageBinding::describeBox(form::TextBox* box) {
    boxDescription(box);
}

void PageBinding::describeRecalculating(std::initializer_list<form::TextBox*> boxes) {
    for (form::TextBox* box : boxes) {
        boxDescription(box).recalculates = true;
    }
}

void PageBinding::declareAnswer(const std::vector<QWidget*>& parts, const QStringList& names) {
    form::DeclareAnswer(parts, names);
    for (const QWidget* part : parts) {
        description_.answers << part->objectName();
    }
}

void PageBinding::tabOrder(std::initializer_list<QWidget*> order) {
    QWidget* before = nullptr;
    for (QWidget* control : order) {
        if (before) {
            QWidget::setTabOrder(before, control);
        }
        before = control;
        description_.keyboardOrder << control->objectName();
    }
}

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
