// Every picture has a large version for scaled screens, and the window draws
// from the one its screen needs. Run at scale 1 and again at QT_SCALE_FACTOR=2.

#include <QtTest>

#include <QImageReader>

#include "form/picture.h"
#include "pages_under_test.h"
#include "window_fixture.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString LargeVersion(QString file) {
    return file.insert(file.lastIndexOf(u'.'), u"@2x"_s);
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPictureHasAVersionOfTwiceItsSizeOnScreen() {
        WindowFixture f;
        const auto pictures = f.window->findChildren<form::Picture*>();
        // The start picture, the pages' calculate pictures, three tiles and the slider.
        const auto& pages = PagesUnderTest();
        const auto calculatePictures =
            std::count_if(pages.begin(), pages.end(), [](const auto& p) { return p.calculate; });
        QCOMPARE(pictures.size(), 1 + calculatePictures + 4);
        for (const form::Picture* picture : pictures) {
            const QString large = LargeVersion(picture->source());
            const QSize own = QImageReader(picture->source()).size();
            const QSize big = QImageReader(large).size();
            const QSize shown = picture->size();
            QVERIFY2(own.isValid(), qPrintable(picture->source()));
            QVERIFY2(big.width() >= 2 * shown.width() && big.height() >= 2 * shown.height(),
                     qPrintable(u"%1 is %2 x %3, shown at %4 x %5"_s.arg(large)
                                    .arg(big.width())
                                    .arg(big.height())
                                    .arg(shown.width())
                                    .arg(shown.height())));
            // The same picture, only larger: its proportions are those of the small one
            // within a pixel, or those of its place on screen.
            const double bigAspect = double(big.width()) / big.height();
            const double ownAspect = double(own.width()) / own.height();
            const double shownAspect = double(shown.width()) / shown.height();
            QVERIFY2(qAbs(bigAspect - ownAspect) < 0.05 || qAbs(bigAspect - shownAspect) < 0.05,
                     qPrintable(large));
        }
    }

    void pictureFileByDevicePixelRatio_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("tile-at-1") << u":/assets/tile_blue.jpg"_s << 1.0 << u":/assets/tile_blue.jpg"_s;
        QTest::newRow("tile-at-1.25") << u":/assets/tile_blue.jpg"_s << 1.25 << u":/assets/tile_blue@2x.jpg"_s;
        QTest::newRow("tile-at-1.5") << u":/assets/tile_blue.jpg"_s << 1.5 << u":/assets/tile_blue@2x.jpg"_s;
        QTest::newRow("tile-at-2") << u":/assets/tile_blue.jpg"_s << 2.0 << u":/assets/tile_blue@2x.jpg"_s;
        QTest::newRow("start-at-3") << u":/assets/start.jpg"_s << 3.0 << u":/assets/start@2x.jpg"_s;
        QTest::newRow("below-1") << u":/assets/slider.jpg"_s << 0.75 << u":/assets/slider.jpg"_s;
        QTest::newRow("no-large-version") << u":/assets/none.jpg"_s << 2.0 << u":/assets/none.jpg"_s;
        QTest::newRow("dot-only-in-folder") << u":/as.sets/none"_s << 2.0 << u":/as.sets/none"_s;
        QTest::newRow("empty") << QString() << 2.0 << QString();
        // clang-format on
    }

    void pictureFileByDevicePixelRatio() {
        QFETCH(QString, source);
        QFETCH(qreal, ratio);
        QFETCH(QString, expected);
        QCOMPARE(form::PictureFile(source, ratio), expected);
    }

    // Under QT_SCALE_FACTOR=2 the window's ratio is 2 and every picture is drawn
    // from its large version; at scale 1 from the small one.
    void theWindowDrawsFromTheVersionItsScreenNeeds() {
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const qreal ratio = f.window->devicePixelRatioF();
        (void)f.window->grab();  // the start screen
        f.window->reveal();
        for (int page = 0; page < f.window->tabs()->count(); ++page) {
            f.window->tabs()->setCurrentIndex(page);
            (void)f.window->grab();
        }
        for (const form::Picture* picture : f.window->findChildren<form::Picture*>()) {
            const QString expected =
                ratio > 1 ? LargeVersion(picture->source()) : picture->source();
            QCOMPARE(picture->imageFile(), expected);
        }
        // What the scaled picture shows: the large image brought to the tile's
        // device pixels, not the small one stretched up.
        auto* tile = f.find<form::Picture>("imgBrix");
        const QImage drawn = tile->grab().toImage();
        QCOMPARE(drawn.size(), (QSizeF(tile->size()) * ratio).toSize());
        const QImage expectedImage =
            QImage(tile->imageFile())
                .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(drawn.format());
        QCOMPARE(drawn.pixel(drawn.width() / 2, drawn.height() / 8),
                 expectedImage.pixel(drawn.width() / 2, drawn.height() / 8));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
