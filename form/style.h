#pragma once

#include <QFont>
#include <QPalette>

// How the controls look: their fonts, and the light palette they are drawn on.
namespace form {

struct FontStyle {
    const char* family;
    double points;
    bool bold;
};

QFont MakeFont(const FontStyle& style);

// The light colours every control of the window is drawn in, whatever the
// desktop's palette: the pages set their own colours on a light ground, so a
// dark desktop palette must not reach them.
[[nodiscard]] QPalette LightPalette();

}  // namespace form
