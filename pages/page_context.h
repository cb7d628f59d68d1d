#pragma once

#include <QString>

#include <functional>
#include <string>

#include "form/beep.h"
#include "form/text.h"

// What every page binding gets from the window: the user's settings, read at
// each use, and the shared pictures.
struct PageContext {
    // The user's decimal separator; read afresh at every conversion.
    std::function<QString()> decimalSeparator;
    form::BeepSink beep;
    QString calculatePicture;  // resource path of the calculate button's image

    [[nodiscard]] std::string separator() const { return form::ToUtf8(decimalSeparator()); }
};
