#pragma once

#include <QString>

#include <functional>
#include <string>

#include "numeric/beep.h"

// What every page binding gets from the window: the user's settings, read at
// each use, and the shared pictures.
struct PageContext {
    // The user's decimal separator; read afresh at every conversion.
    std::function<QString()> decimalSeparator;
    numeric::BeepSink beep;
    QString calculatePicture;  // resource path of the calculate button's image

    [[nodiscard]] std::string separator() const { return decimalSeparator().toStdString(); }
};

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}
inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}
