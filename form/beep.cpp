#include "form/beep.h"

#include <QApplication>
#include <QLibrary>

#include <canberra.h>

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

namespace {

// libcanberra, loaded at the first beep that needs it: a program that never
// beeps under Wayland does not load it and the sound libraries it pulls in.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

Canberra LoadCanberra() {
    QLibrary library(QStringLiteral("canberra"), 0);  // never unloaded
    Canberra c;
    c.create = reinterpret_cast<decltype(c.create)>(library.resolve("ca_context_create"));
    c.destroy = reinterpret_cast<decltype(c.destroy)>(library.resolve("ca_context_destroy"));
    c.changeProps =
        reinterpret_cast<decltype(c.changeProps)>(library.resolve("ca_context_change_props"));
    c.open = reinterpret_cast<decltype(c.open)>(library.resolve("ca_context_open"));
    c.play = reinterpret_cast<decltype(c.play)>(library.resolve("ca_context_play"));
    if (!c.create || !c.destroy || !c.changeProps || !c.open || !c.play) {
        return {};
    }
    return c;
}

// Opens a libcanberra context for the application and returns what plays the
// sound theme's "bell" event through it. Runs on the bell's own thread: opening
// may wait for the sound server. Without the library or a sound system every
// call fails at once and nothing sounds.
BackgroundBell::Player OpenSoundTheme(const QByteArray& appName, const QByteArray& appId) {
    const Canberra ca = LoadCanberra();
    ca_context* context = nullptr;
    if (!ca.create || ca.create(&context) != CA_SUCCESS) {
        return [] {};
    }
    std::shared_ptr<ca_context> owned(context, ca.destroy);
    ca.changeProps(context, CA_PROP_APPLICATION_NAME, appName.constData(), CA_PROP_APPLICATION_ID,
                   appId.constData(), nullptr);
    // An open that fails (no server, no sound card) is tried again at the next beep.
    auto opened = std::make_shared<bool>(ca.open(context) == CA_SUCCESS);
    return [ca, owned, opened] {
        if (!*opened) {
            *opened = ca.open(owned.get()) == CA_SUCCESS;
            if (!*opened) {
                return;
            }
        }
        // Asynchronous: returns while the sound plays.
        ca.play(owned.get(), 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Beep",
                nullptr);
    };
}

}  // namespace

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
        [appName, appId] { return OpenSoundTheme(appName, appId); });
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
