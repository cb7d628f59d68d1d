// The numeric keypad's decimal key types the separator of the number format in
// use, in every box of every page, whatever the keyboard layout puts on the key
// (a point under an English layout, a comma under a Russian one).

#include <QtTest>

#include "pages_under_test.h"
#include "window_fixture.h"

class KeypadTest : public QObject {
    Q_OBJECT

  private slots:
    void decimalKeyTypesTheSeparatorInUse_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("key");  // what the layout puts on the keypad's decimal key
        for (const PageUnderTest& page : PagesUnderTest()) {
            if (page.boxes.empty()) {
                continue;
            }
            for (const char* separator : {",", "."}) {
                for (const auto& [layout, key] :
                     {std::pair{"point", Qt::Key_Period}, std::pair{"comma", Qt::Key_Comma}}) {
                    QTest::addRow("%s-separator-%s-keypad-%s", page.key,
                                  *separator == ',' ? "comma" : "point", layout)
                        << QString::fromLatin1(page.key) << QString::fromLatin1(separator)
                        << int(key);
                }
            }
        }
    }

    void decimalKeyTypesTheSeparatorInUse() {
        QFETCH(QString, page);
        QFETCH(QString, separator);
        QFETCH(int, key);
        WindowFixture f(separator);
        f.openPage(page.toLatin1().constData());
        for (const BoxUnderTest& box :
             PagesUnderTest()[std::size_t(PageIndex(page.toLatin1().constData()))].boxes) {
            auto* edit = f.find<QLineEdit>(box.name);
            if (edit->isReadOnly()) {
                continue;
            }
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key(key), Qt::KeypadModifier);
            QCOMPARE(edit->text(), separator);
            // The main keyboard's key still types what it shows.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key(key));
            QCOMPARE(edit->text(), QString(QChar(key == Qt::Key_Comma ? ',' : '.')));
        }
    }
};

QTEST_MAIN(KeypadTest)
#include "keypad_test.moc"
