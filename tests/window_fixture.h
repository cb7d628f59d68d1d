#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

#include "app/main_window.h"

// Keys typed over one box's whole text, a row in a test's table of edits.
struct BoxEdit {
    const char* box;
    const char* keys;  // UTF-8; empty clears the box
};

// The real window with a chosen decimal separator and a beep counter, so tests
// neither depend on the machine's regional settings nor make a sound.
struct WindowFixture {
    explicit WindowFixture(const QString& separator = QStringLiteral(","));

    template <class T = QWidget>
    T* find(const char* name) const {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget) {
            qFatal("no control named %s", name);
        }
        return widget;
    }

    // Shows the window, leaves the start screen and opens the page of that key.
    void openPage(const char* key);
    // Replaces a box's whole text by typing, as a user selecting it and typing over.
    void typeOver(const char* box, const QString& keys);
    // Types each edit in turn.
    void typeOver(const std::vector<BoxEdit>& edits);
    // Replaces a box's whole text by pasting it over a selection: one change.
    void pasteOver(const char* box, const QString& text);
    void clickPicture(const char* name, Qt::MouseButton button = Qt::LeftButton);
    [[nodiscard]] QString caption(const char* label) const;
    [[nodiscard]] QString text(const char* box) const;

    QString separator;
    int beeps = 0;
    std::unique_ptr<MainWindow> window;
};

// An answer's caption after a test's edits, or nullptr where it is hidden.
struct Shown {
    const char* answer;
    const char* caption;
};

// Each answer shows its caption, or is hidden where the caption is nullptr.
inline void CheckAnswers(const WindowFixture& f, const std::vector<Shown>& answers) {
    for (const Shown& shown : answers) {
        if (!shown.caption) {
            QVERIFY2(f.find(shown.answer)->isHidden(), shown.answer);
        } else {
            QVERIFY2(f.find(shown.answer)->isVisible(), shown.answer);
            QCOMPARE(f.caption(shown.answer), QString::fromUtf8(shown.caption));
        }
    }
}
