#include "form/beep.h"

#include <QApplication>

#include "form/system_sound.h"

#include <memory>
#include <utility>

namespace form {

BeepPath BeepPathFor(QStringView platformName) {
    // Qt beeps for itself only under X11 (and on other systems' own platforms);
    // Wayland, eglfs and linuxfb have no beep of their own.
    if (platformName == u"xcb" || platformName == u"windows" || platformName == u"cocoa") {
        return BeepPath::PlatformBell;
    }
    if (platformName == u"offscreen" || platformName == u"minimal") {
        return BeepPath::Silent;
    }
    return BeepPath::SoundTheme;
}

BeepSink MakeSystemBeep() {
    return MakeBeep(BeepPathFor(QGuiApplication::platformName()));
}

BeepSink MakeBeep(BeepPath path) {
    switch (path) {
        case BeepPath::PlatformBell:
            return [] { QApplication::beep(); };
        case BeepPath::Silent:
            return [] {};
        case BeepPath::SoundTheme:
            break;
    }
    const QByteArray appName = QCoreApplication::applicationName().toUtf8();
    const QByteArray appId = QGuiApplication::desktopFileName().toUtf8();
    auto bell = std::make_shared<BackgroundBell>(
        [appName, appId] { return platform::OpenSystemSound(appName, appId); });
    return [bell] { bell->ring(); };
}

BackgroundBell::BackgroundBell(std::function<Player()> open) : open_(std::move(open)) {}

BackgroundBell::~BackgroundBell() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void BackgroundBell::ring() {
    {
        const std::lock_guard lock(mutex_);
        ++pending_;
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

void BackgroundBell::run() {
    const Player play = open_();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ > 0 || stopping_; });
        if (pending_ == 0) {
            return;  // stopping, with nothing left to play
        }
        --pending_;
        lock.unlock();
        play();
        lock.lock();
    }
}

}  // namespace form
