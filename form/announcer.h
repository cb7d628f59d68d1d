#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace form {

// What a screen reader says without the focus moving: the answers of the page,
// once the input that changed them pauses, and the start screen's hint.
//
// Orca ignores name and description changes of anything but the focused
// object, so the announcer is a notification of the window's own: hidden, given
// the text to say as its name and shown again, which Orca speaks at once.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    // What is said when an answer disappears because a box holds no number.
    static inline const QString kNoAnswer = QStringLiteral("нет ответа");

    // The announcer of `widget`'s window, made on first use.
    static Announcer* of(QWidget* widget);
    // The announcer of `widget`'s window, if it has one.
    static Announcer* find(const QWidget* widget);

    // Says `text` now.
    void say(const QString& text);
    // The last text said; a screen reader reads it as the notification's name.
    [[nodiscard]] const QString& text() const { return text_; }

    // Labels or boxes that together show one answer, in reading order. `names`,
    // when given, are said before the text of the part of the same index.
    void addAnswer(const std::vector<QWidget*>& parts, const QStringList& names);
    // The answers of the page that holds `widget`, as shown; empty when none
    // shows. The answer `widget` itself is part of is left out.
    [[nodiscard]] QString answersAround(const QWidget* widget) const;

    // Says `hint` once the window is first active, unless leaveStartScreen()
    // came first.
    void sayWhenOpened(const QString& hint);
    void leaveStartScreen();

  signals:
    void said(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Answer {
        std::vector<QPointer<QWidget>> parts;
        QStringList names;
        QString heard;  // the text at the last look, said or not
    };

    explicit Announcer(QWidget* window);
    [[nodiscard]] static QString textOf(const Answer& answer);
    [[nodiscard]] static bool isShown(const Answer& answer);
    [[nodiscard]] bool hasFocusIn(const Answer& answer) const;
    // Says the answers of the shown page that changed since the last look, or
    // all of them when the user asked for the answer again.
    void sayChangedAnswers();

    QString text_;
    std::vector<Answer> answers_;
    QTimer settle_;       // runs while input goes on; the answers are said when it stops
    QTimer rest_;         // hides the notification again once it has been said
    QString openHint_;    // said when the window is first active
    bool asked_ = false;  // Return or a press of a button asked for the answer
};

// A page's answer: the labels or boxes that show it, in reading order, and
// optionally a name said before each part's text. Orca then speaks it whenever
// the user's typing, Return or a button changes it, «нет ответа» when it goes,
// and where-am-I on any box of the page adds it. Call once per answer.
void DeclareAnswer(const std::vector<QWidget*>& parts, const QStringList& names = {});

// The start screen: `picture` fills the window and shows no words. A screen
// reader speaks `hint` when the window opens and reads it as the picture's
// description.
void SetStartHint(QWidget* picture, const QString& hint);
// Leaves the start screen: the picture is no longer read and its hint is not
// said any more; `shown` (now on screen) is reported showing with all it holds.
void EndStartScreen(QWidget* picture, QWidget* shown);

}  // namespace form
