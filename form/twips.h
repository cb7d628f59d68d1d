#pragma once

#include <QRect>

#include <cmath>

namespace form {

// Layout is given in twips. Qt's device-independent pixels are at 96 logical
// dots per inch at every scale factor, so 15 twips are one pixel everywhere.
inline constexpr double kTwipsPerPixel = 15.0;

struct Twips {
    double left;
    double top;
    double width;
    double height;
};

// Round the edges, not the sizes, so neighbouring controls do not drift apart.
inline int PixelEdge(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline QRect ToPixels(const Twips& t) {
    const int x = PixelEdge(t.left);
    const int y = PixelEdge(t.top);
    return {x, y, PixelEdge(t.left + t.width) - x, PixelEdge(t.top + t.height) - y};
}

inline float ToTwips(double pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

}  // namespace form
