#include "form/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace form {

namespace {

// How long input must pause before the answers are said: long enough for the
// echo of a typed character, short enough to follow the typing.
constexpr int kSettleMs = 400;
// How long the notification stays showing after it has been said.
constexpr int kRestMs = 1500;
// How long after the window opens the start hint is said: after the window's
// title, which the screen reader says first.
constexpr int kOpenHintMs = 700;

bool AsksForAnswer(QObject* watched, const QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter ||
               (key == Qt::Key_Space && watched->inherits("form::PictureButton"));
    }
    return event->type() == QEvent::MouseButtonRelease && watched->inherits("form::PictureButton");
}

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

QWidget* PageOf(const QWidget* part) {
    return part != nullptr ? part->parentWidget() : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // No extent: flat review, which reads what has a place on screen, skips it.
    setGeometry(0, 0, 0, 0);
    hide();
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &Announcer::sayChangedAnswers);
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, &QWidget::hide);
    qApp->installEventFilter(this);
}

Announcer* Announcer::of(QWidget* widget) {
    QWidget* window = widget->window();
    if (Announcer* existing = find(window)) {
        return existing;
    }
    return new Announcer(window);
}

Announcer* Announcer::find(const QWidget* widget) {
    return widget->window()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
}

void Announcer::say(const QString& text) {
    text_ = text;
    // Becoming showing is what the screen reader speaks; the name goes with it.
    hide();
    raise();
    show();
    rest_.start();
    emit said(text);
}

void Announcer::addAnswer(const std::vector<QWidget*>& parts, const QStringList& names) {
    Answer answer;
    for (QWidget* part : parts) {
        answer.parts.emplace_back(part);
    }
    answer.names = names;
    answer.heard = textOf(answer);
    answers_.push_back(std::move(answer));
}

QString Announcer::textOf(const Answer& answer) {
    QStringList said;
    for (std::size_t i = 0; i < answer.parts.size(); ++i) {
        const QWidget* part = answer.parts[i];
        QString shown;
        if (const auto* label = qobject_cast<const QLabel*>(part)) {
            shown = label->isHidden() ? QString() : label->text();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(part)) {
            shown = box->isHidden() ? QString() : box->text();
        }
        shown = shown.simplified();
        if (shown.isEmpty()) {
            continue;
        }
        const QString name = i < static_cast<std::size_t>(answer.names.size())
                                 ? answer.names[static_cast<int>(i)]
                                 : QString();
        said << (name.isEmpty() ? shown : name + QLatin1Char(' ') + shown);
    }
    return said.join(QStringLiteral("; "));
}

bool Announcer::isShown(const Answer& answer) {
    const QWidget* page = answer.parts.empty() ? nullptr : PageOf(answer.parts.front());
    return page != nullptr && page->isVisible();
}

bool Announcer::hasFocusIn(const Answer& answer) const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr &&
           std::any_of(answer.parts.begin(), answer.parts.end(),
                       [focus](const QPointer<QWidget>& part) { return part == focus; });
}

QString Announcer::answersAround(const QWidget* widget) const {
    QStringList texts;
    for (const Answer& answer : answers_) {
        const QWidget* page = answer.parts.empty() ? nullptr : PageOf(answer.parts.front());
        const bool own = std::any_of(answer.parts.begin(), answer.parts.end(),
                                     [widget](const QPointer<QWidget>& p) { return p == widget; });
        if (page == nullptr || own || !page->isAncestorOf(widget)) {
            continue;
        }
        const QString text = textOf(answer);
        if (!text.isEmpty()) {
            texts << text;
        }
    }
    return texts.join(QStringLiteral(". "));
}

void Announcer::sayChangedAnswers() {
    QStringList changed;
    QStringList shown;
    bool pageHasAnswers = false;
    for (Answer& answer : answers_) {
        const QString now = textOf(answer);
        const bool wasHeard = now == answer.heard;
        answer.heard = now;
        if (!isShown(answer) || hasFocusIn(answer)) {
            continue;
        }
        pageHasAnswers = true;
        if (!now.isEmpty()) {
            shown << now;
        }
        if (!wasHeard) {
            changed << (now.isEmpty() ? kNoAnswer : now);
        }
    }
    const bool asked = std::exchange(asked_, false);
    if (changed.isEmpty() && asked && pageHasAnswers) {
        changed = shown.isEmpty() ? QStringList{kNoAnswer} : shown;
    }
    if (!changed.isEmpty()) {
        say(changed.join(QStringLiteral(". ")));
    }
}

void Announcer::sayWhenOpened(const QString& hint) {
    openHint_ = hint;
    if (window()->isActiveWindow()) {
        QTimer::singleShot(kOpenHintMs, this, [this] {
            if (!openHint_.isEmpty()) {
                say(std::exchange(openHint_, QString()));
            }
        });
    }
}

void Announcer::leaveStartScreen() {
    openHint_.clear();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && !openHint_.isEmpty()) {
        sayWhenOpened(openHint_);
    }
    if (IsInput(event->type()) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window()) {
        if (AsksForAnswer(watched, event)) {
            asked_ = true;
        }
        settle_.start();
    }
    return QWidget::eventFilter(watched, event);
}

void DeclareAnswer(const std::vector<QWidget*>& parts, const QStringList& names) {
    if (!parts.empty()) {
        Announcer::of(parts.front())->addAnswer(parts, names);
    }
}

void SetStartHint(QWidget* picture, const QString& hint) {
    picture->setAccessibleDescription(hint);
    Announcer::of(picture)->sayWhenOpened(hint);
}

void EndStartScreen(QWidget* picture, QWidget* shown) {
    Announcer::of(picture)->leaveStartScreen();
    // A picture with no name is decoration, which a screen reader skips.
    picture->setAccessibleName(QString());
    picture->setAccessibleDescription(QString());
    QAccessible::State showing;
    showing.invisible = true;
    QAccessibleStateChangeEvent left(picture, showing);
    QAccessible::updateAccessibility(&left);
    // What was hidden at start and is shown now: say so of each part, or a
    // screen reader keeps taking it as not showing.
    QList<QWidget*> now = shown->findChildren<QWidget*>();
    now.prepend(shown);
    for (QWidget* widget : now) {
        if (widget->isVisible()) {
            QAccessibleStateChangeEvent event(widget, showing);
            QAccessible::updateAccessibility(&event);
        }
    }
}

}  // namespace form
