#pragma once

#include <QStringView>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The beep a routine gives when it refuses a figure, on whatever the platform
// has for it.
namespace form {

// Where a routine's beep goes. The window passes MakeSystemBeep(); tests pass a counter.
using BeepSink = std::function<void()>;

// How the beep reaches the user on a platform (QGuiApplication::platformName()).
enum class BeepPath {
    PlatformBell,  // the platform's own beep (an X bell under X11)
    SoundTheme,    // the desktop's "bell" sound, where the platform's beep does nothing
    Silent,        // no screen and no user: the offscreen and minimal platforms
};
[[nodiscard]] BeepPath BeepPathFor(QStringView platformName);

// The system's default beep on this platform, once per call. Under native
// Wayland it plays the sound theme's bell; with no sound system it stays silent.
[[nodiscard]] BeepSink MakeSystemBeep();
// The beep that takes `path`.
[[nodiscard]] BeepSink MakeBeep(BeepPath path);

// Beeps played on a thread of their own, so a slow or missing sound server
// never holds up the window. `open` runs on that thread at the first ring()
// and returns what plays one beep; every ring() then plays exactly once, in
// order. The destructor plays what is still waiting, then ends the thread.
class BackgroundBell {
  public:
    using Player = std::function<void()>;
    explicit BackgroundBell(std::function<Player()> open);
    ~BackgroundBell();
    BackgroundBell(const BackgroundBell&) = delete;
    BackgroundBell& operator=(const BackgroundBell&) = delete;

    void ring();

  private:
    void run();

    std::function<Player()> open_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int pending_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // started by the first ring()
};

}  // namespace form
