#include "form/system.h"

#include <QApplication>

#include "form/platform.h"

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

QPalette LightPalette() {
    QPalette palette;
    struct Role {
        QPalette::ColorRole role;
        QRgb normal;
        QRgb disabled;
    };
    // Qt's own light palette (Fusion), as the window looks on a default desktop.
    static constexpr Role kRoles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    for (const Role& r : kRoles) {
        palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

}  // namespace form
