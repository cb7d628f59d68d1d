#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include "pages_under_test.h"

WindowFixture::WindowFixture(const QString& sep) : separator(sep) {
    UserSettings settings;
    settings.decimalSeparator = [this] { return separator; };
    settings.beep = [this] { ++beeps; };
    window = std::make_unique<MainWindow>(std::move(settings));
}

void WindowFixture::openPage(const char* key) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        qFatal("window not exposed");
    }
    window->reveal();
    window->tabs()->setCurrentIndex(PageIndex(key));
}

void WindowFixture::typeOver(const char* box, const QString& keys) {
    auto* edit = find<QLineEdit>(box);
    edit->selectAll();
    if (keys.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(edit, keys);
    }
}

void WindowFixture::typeOver(const std::vector<BoxEdit>& edits) {
    for (const BoxEdit& edit : edits) {
        typeOver(edit.box, QString::fromUtf8(edit.keys));
    }
}

void WindowFixture::pasteOver(const char* box, const QString& text) {
    auto* edit = find<QLineEdit>(box);
    QGuiApplication::clipboard()->setText(text);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void WindowFixture::clickPicture(const char* name, Qt::MouseButton button) {
    QWidget* picture = find(name);
    const QPoint centre = picture->rect().center();
    QTest::mousePress(picture, button, {}, centre);
    QTest::mouseRelease(picture, button, {}, centre);
}

QString WindowFixture::caption(const char* label) const {
    return find<QLabel>(label)->text();
}

QString WindowFixture::text(const char* box) const {
    return find<QLineEdit>(box)->text();
}
