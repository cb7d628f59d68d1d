#pragma once

#include <QByteArray>

#include <functional>

// The system's own beep where the platform plugin has none: the desktop sound
// theme's bell through libcanberra on Unix, MessageBeep on Windows. One source
// file per system (platform_unix.cpp, platform_windows.cpp).
namespace form::platform {

// Plays one beep; may be called again and again.
using SoundPlayer = std::function<void()>;

// Opens the system's beep. May wait for the sound server: run it on a thread of
// its own (the beep's BackgroundBell does).
[[nodiscard]] SoundPlayer OpenSystemSound(const QByteArray& appName, const QByteArray& appId);

}  // namespace form::platform
