#pragma once

#include <QPalette>
#include <QString>

#include <functional>
#include <string>

// What the pages take from the system besides controls: the beep, and the texts
// of the controls as UTF-8 for the numbers layer.
namespace form {

// Where a routine's beep goes. The window passes SystemBeep; tests pass a counter.
using BeepSink = std::function<void()>;

// The platform's default beep.
void SystemBeep();

// The light colours every control of the window is drawn in, whatever the
// desktop's palette: the pages set their own colours on a light ground, so a
// dark desktop palette must not reach them.
[[nodiscard]] QPalette LightPalette();

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}
inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace form
