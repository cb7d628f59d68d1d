// Draws the program's pictures into a folder: `make_pictures assets/`.
// They are committed, so the program itself never draws them.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

const QColor kPageFace(240, 240, 240);

bool Save(const QImage& image, const QDir& dir, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, "JPEG", 95)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A large glossy red push button on a white ground, labelled C2H5OH.
QImage StartPicture() {
    QImage image(1280, 768, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ground(640, 384, 800);
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, QColor(232, 232, 236));
    p.fillRect(image.rect(), ground);

    const QPointF centre(640, 384);
    const double radius = 290;
    // Soft shadow under the button.
    for (int i = 24; i > 0; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 5));
        p.drawEllipse(centre + QPointF(0, 26), radius + i * 1.6, radius + i * 1.2);
    }
    // Chrome bezel.
    QLinearGradient bezel(0, centre.y() - radius - 30, 0, centre.y() + radius + 30);
    bezel.setColorAt(0, QColor(250, 250, 250));
    bezel.setColorAt(0.5, QColor(180, 180, 186));
    bezel.setColorAt(1, QColor(120, 120, 128));
    p.setBrush(bezel);
    p.drawEllipse(centre, radius + 26, radius + 26);
    // The red dome.
    QRadialGradient dome(centre + QPointF(-60, -90), radius * 1.35);
    dome.setColorAt(0, QColor(255, 110, 100));
    dome.setColorAt(0.45, QColor(222, 24, 24));
    dome.setColorAt(1, QColor(120, 0, 0));
    p.setBrush(dome);
    p.drawEllipse(centre, radius, radius);
    // Gloss on the upper half.
    QLinearGradient gloss(0, centre.y() - radius, 0, centre.y());
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(centre.x() - radius * 0.78, centre.y() - radius * 0.95, radius * 1.56,
                         radius * 0.95));

    // The formula, with its subscripts.
    QFont big(QStringLiteral("Liberation Sans"));
    big.setBold(true);
    big.setPixelSize(118);
    QFont small = big;
    small.setPixelSize(70);
    struct Piece {
        const char* text;
        bool subscript;
    };
    const Piece pieces[] = {{"C", false}, {"2", true}, {"H", false}, {"5", true}, {"OH", false}};
    double total = 0;
    for (const Piece& piece : pieces) {
        total += QFontMetricsF(piece.subscript ? small : big).horizontalAdvance(piece.text);
    }
    double x = centre.x() - total / 2;
    const double baseline = centre.y() + 40;
    for (const Piece& piece : pieces) {
        const QFont& f = piece.subscript ? small : big;
        const double y = piece.subscript ? baseline + 28 : baseline;
        QPainterPath path;
        path.addText(x, y, f, QString::fromLatin1(piece.text));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 0, 0, 150));
        p.drawPath(path.translated(4, 5));
        p.setBrush(Qt::white);
        p.drawPath(path);
        x += QFontMetricsF(f).horizontalAdvance(piece.text);
    }
    return image;
}

void GlossyRoundedRect(QPainter& p, const QRectF& r, double corner, QColor light, QColor dark) {
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, light);
    body.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(140), 1.2));
    p.setBrush(body);
    p.drawRoundedRect(r, corner, corner);
    QRectF shine =
        r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.52);
    QLinearGradient glow(shine.topLeft(), shine.bottomLeft());
    glow.setColorAt(0, QColor(255, 255, 255, 200));
    glow.setColorAt(1, QColor(255, 255, 255, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(shine, corner * 0.7, corner * 0.7);
}

// A rounded blue button with the word Ok.
QImage CalculatePicture() {
    QImage image(120, 48, QImage::Format_RGB32);
    image.fill(kPageFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    GlossyRoundedRect(p, QRectF(2.5, 2.5, 115, 43), 14, QColor(110, 170, 255), QColor(10, 60, 170));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(QColor(0, 20, 80, 160));
    p.drawText(QRectF(1, 2, 120, 48), Qt::AlignCenter, QStringLiteral("Ok"));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 120, 48), Qt::AlignCenter, QStringLiteral("Ok"));
    return image;
}

// A glossy square tile; light enough for the dark numbers drawn over it.
QImage Tile(QColor light, QColor dark) {
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(kPageFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    GlossyRoundedRect(p, QRectF(3.5, 3.5, 121, 121), 14, light, dark);
    return image;
}

// A narrow upright glossy blue bar.
QImage Slider() {
    QImage image(10, 48, QImage::Format_RGB32);
    image.fill(kPageFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 0, 10, 0);
    body.setColorAt(0, QColor(20, 70, 190));
    body.setColorAt(0.35, QColor(150, 200, 255));
    body.setColorAt(1, QColor(10, 40, 140));
    p.setPen(QPen(QColor(10, 30, 100), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0.5, 0.5, 9, 47), 3, 3);
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Save(StartPicture(), dir, "start.jpg") &&
                    Save(CalculatePicture(), dir, "calculate.jpg") &&
                    Save(Tile(QColor(200, 225, 255), QColor(70, 130, 230)), dir, "tile_blue.jpg") &&
                    Save(Tile(QColor(205, 245, 200), QColor(70, 170, 80)), dir, "tile_green.jpg") &&
                    Save(Tile(QColor(255, 215, 220), QColor(225, 95, 110)), dir, "tile_red.jpg") &&
                    Save(Slider(), dir, "slider.jpg");
    return ok ? 0 : 1;
}
