// The window as main() makes it, with no decimal separator handed in: typed
// numbers follow the desktop's regional settings. Run under a Russian and an
// English locale (LC_ALL), where the separators differ.

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "app/main_window.h"

using namespace Qt::StringLiterals;

class SystemLocaleTest : public QObject {
    Q_OBJECT

  private slots:
    void typedNumbersFollowTheDesktopsSeparator() {
        const QLocale desktop = QLocale::system();
        QVERIFY2(desktop.language() == QLocale::Russian || desktop.language() == QLocale::English,
                 qPrintable(u"run under a Russian or an English locale, not "_s + desktop.name()));
        const QString separator = desktop.language() == QLocale::Russian ? u","_s : u"."_s;
        const QString other = separator == u","_s ? u"."_s : u","_s;
        QCOMPARE(desktop.decimalPoint(), separator);

        UserSettings settings;
        settings.beep = [] {};  // the separator stays the desktop's
        MainWindow window(std::move(settings));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.reveal();
        window.tabs()->setCurrentIndex(0);
        auto* target = window.findChild<QLineEdit*>(u"txtDegrR"_s);
        auto* answer = window.findChild<QLabel*>(u"lblProcess"_s);

        target->selectAll();
        QTest::keyClicks(target, u"12"_s + separator + u"5"_s);
        QVERIFY2(answer->isVisible(), "a number in the desktop's own writing gives no answer");
        QVERIFY2(answer->text().contains(u"7680 мл"_s), qPrintable(answer->text()));

        target->selectAll();
        QTest::keyClicks(target, u"12"_s + other + u"5"_s);
        QVERIFY2(answer->isHidden(), "the other separator is read as a number");
    }
};

QTEST_MAIN(SystemLocaleTest)
#include "system_locale_test.moc"
