#pragma once

#include <QFont>

#include <string_view>

// What differs between the desktops the program runs on, beside what Qt hides:
// one source file per system (platform_unix.cpp, platform_windows.cpp).
namespace form::platform {

// True where a window needs a display server named in the environment (X11 or
// Wayland), false where the system always has a screen (Windows).
[[nodiscard]] bool NeedsDisplayServer();

// Shows what the command line answers before any window exists. A Unix
// program writes to its standard output and error; a Windows program without
// a console writes to the console it was started from, or to where its
// output was redirected, and otherwise shows the text in a message box.
void ShowCommandLineAnswer(std::string_view output, std::string_view error);

// Whether start-up may read the font list and decode the start picture on
// other threads while this one builds the window. Not on Windows: there two
// threads loading Qt's plugins at once crashed inside Qt's regular-expression
// JIT (tried under Wine), and GDI's font enumeration shares one device context
// with the measuring of text.
[[nodiscard]] bool StartUpMayUseThreads();

// Names the metric twins of Arial and Times New Roman as stand-ins where the
// fonts themselves are missing: under Wine, and on Qt's offscreen platform on
// Windows, which reads only Qt's own font folder. Fontconfig does this on Unix.
void AddFontStandIns();

// Sets how `font` is fitted to the pixel grid so that text measures as the
// layout expects: advances in fractions of a pixel, as fontconfig's slight
// hinting gives on Unix. On Windows GDI rounds every advance to whole pixels,
// which widens the runs of blanks in the sentences until they wrap; DirectWrite
// with vertical hinting only keeps the fractions.
void FitToPixels(QFont& font);

}  // namespace form::platform
