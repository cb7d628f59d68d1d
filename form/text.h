#pragma once

#include <QString>

#include <string>

// The texts of the controls as UTF-8 for the numbers layer, and the names of
// control array elements.
namespace form {

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}
inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The element name of a control array: Label1_2, linBSG_3.
inline QString ElementName(const QString& array, int index) {
    return array + QLatin1Char('_') + QString::number(index);
}

}  // namespace form
