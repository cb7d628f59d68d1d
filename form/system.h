#pragma once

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

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}
inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace form
