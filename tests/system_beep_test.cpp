// Where the beep goes on each platform, and that the sound-theme bell plays
// once per beep without ever holding up the window.

#include <QtTest>

#include <QElapsedTimer>

#include "form/beep.h"

#ifndef Q_OS_WIN
#include "form/canberra_bell.h"

#include <cstdarg>
#include <map>
#include <string>
#endif

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

#ifndef Q_OS_WIN
namespace {

// A sound server that records what each play asks for: the properties of the
// last play, and the number of plays.
std::map<std::string, std::string> gLastPlay;
int gPlays = 0;

int FakeCreate(ca_context** context) {
    static char server;
    *context = reinterpret_cast<ca_context*>(&server);
    return CA_SUCCESS;
}
int FakeDestroy(ca_context*) {
    return CA_SUCCESS;
}
int FakeChangeProps(ca_context*, ...) {
    return CA_SUCCESS;
}
int FakeOpen(ca_context*) {
    return CA_SUCCESS;
}
int FakePlay(ca_context*, uint32_t id, ...) {
    ++gPlays;
    gLastPlay.clear();
    va_list properties;
    va_start(properties, id);
    while (const char* name = va_arg(properties, const char*)) {
        const char* value = va_arg(properties, const char*);
        gLastPlay[name] = value ? value : "";
    }
    va_end(properties);
    return CA_SUCCESS;
}

}  // namespace
#endif

class SystemBeepTest : public QObject {
    Q_OBJECT

  private slots:
    void pathByPlatform_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<form::BeepPath>("path");
        // clang-format off
        QTest::newRow("x11-rings-the-x-bell") << u"xcb"_s << form::BeepPath::PlatformBell;
        QTest::newRow("wayland-plays-the-sound-theme") << u"wayland"_s << form::BeepPath::SoundTheme;
        QTest::newRow("wayland-egl-plays-the-sound-theme") << u"wayland-egl"_s << form::BeepPath::SoundTheme;
        QTest::newRow("eglfs-plays-the-sound-theme") << u"eglfs"_s << form::BeepPath::SoundTheme;
        QTest::newRow("linuxfb-plays-the-sound-theme") << u"linuxfb"_s << form::BeepPath::SoundTheme;
        QTest::newRow("offscreen-is-silent") << u"offscreen"_s << form::BeepPath::Silent;
        QTest::newRow("minimal-is-silent") << u"minimal"_s << form::BeepPath::Silent;
        // clang-format on
    }

    void pathByPlatform() {
        QFETCH(QString, platform);
        QFETCH(form::BeepPath, path);
        QCOMPARE(form::BeepPathFor(platform), path);
    }

    // A sound server that takes long to answer: every ring returns at once,
    // and each one plays exactly once, after the open.
    void slowSoundServerNeverHoldsUpTheWindow() {
        std::atomic<int> opened = 0;
        std::atomic<int> played = 0;
        {
            form::BackgroundBell bell([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                ++opened;
                return form::BackgroundBell::Player([&] { ++played; });
            });
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < 5; ++i) {
                bell.ring();
            }
            QCOMPARE_LT(timer.elapsed(), 100);
            QCOMPARE(played.load(), 0);
        }
        QCOMPARE(opened.load(), 1);
        QCOMPARE(played.load(), 5);
    }

    void aBellNeverRungStartsNothing() {
        bool opened = false;
        {
            form::BackgroundBell bell([&] {
                opened = true;
                return form::BackgroundBell::Player([] {});
            });
        }
        QVERIFY(!opened);
    }

#ifndef Q_OS_WIN
    // Where the platform has no beep (Wayland), each beep plays the sound
    // theme's bell: the event every theme has, not another of its sounds.
    void soundThemeBeepPlaysTheThemesBell() {
        form::platform::Canberra fake;
        fake.create = &FakeCreate;
        fake.destroy = &FakeDestroy;
        fake.changeProps = &FakeChangeProps;
        fake.open = &FakeOpen;
        fake.play = &FakePlay;
        gPlays = 0;
        const form::platform::SoundPlayer play =
            form::platform::OpenCanberraBell(fake, "distcalc", "distcalc");
        play();
        play();
        QCOMPARE(gPlays, 2);
        QCOMPARE(gLastPlay[CA_PROP_EVENT_ID], std::string("bell"));
    }
#endif

    // The real sound theme, wherever this runs (no sound server, no card, or a
    // real one): the beeps return at once and the bell closes promptly.
    void soundThemeBellWithWhateverSoundSystemIsThere() {
        QElapsedTimer timer;
        timer.start();
        {
            // The path the window takes under Wayland, whatever this platform is.
            const form::BeepSink beep = form::MakeBeep(form::BeepPath::SoundTheme);
            beep();
            beep();
            QCOMPARE_LT(timer.elapsed(), 100);
        }
        QCOMPARE_LT(timer.elapsed(), 5000);
    }
};

QTEST_MAIN(SystemBeepTest)
#include "system_beep_test.moc"
