// Draws the program's pictures into a folder: `make_pictures assets/`.
// They are committed, so the program itself never draws them.
// Each picture is drawn twice: name.jpg at its own size, and name@2x.jpg at no
// less than twice the size the window shows it at, for screens scaled above 1.
// Both come from the same drawing, scaled, so they look alike at every scale.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

const QColor kPageFace(240, 240, 240);

// A picture's drawing at its own size; a painter scaled to another size draws
// the same picture larger.
using Drawing = std::function<void(QPainter&)>;

struct PictureSpec {
    const char* name;  // the file name without ".jpg"
    QSize size;        // its own size, as the 1x file has it
    QSize large;       // at least twice the logical size it is shown at
    QColor ground;     // what lies under the drawing
    Drawing draw;
};

QImage Render(const PictureSpec& picture, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(picture.ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (size != picture.size) {
        p.scale(double(size.width()) / picture.size.width(),
                double(size.height()) / picture.size.height());
    }
    picture.draw(p);
    return image;
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!image.save(path, "JPEG", 95)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A large glossy red push button on a white ground, labelled C2H5OH.
void StartPicture(QPainter& p) {
    QRadialGradient ground(640, 384, 800);
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, QColor(232, 232, 236));
    p.fillRect(QRect(0, 0, 1280, 768), ground);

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
void CalculatePicture(QPainter& p) {
    GlossyRoundedRect(p, QRectF(2.5, 2.5, 115, 43), 14, QColor(110, 170, 255), QColor(10, 60, 170));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(QColor(0, 20, 80, 160));
    p.drawText(QRectF(1, 2, 120, 48), Qt::AlignCenter, QStringLiteral("Ok"));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 120, 48), Qt::AlignCenter, QStringLiteral("Ok"));
}

// A glossy square tile; light enough for the dark numbers drawn over it.
Drawing Tile(QColor light, QColor dark) {
    return [light, dark](QPainter& p) {
        GlossyRoundedRect(p, QRectF(3.5, 3.5, 121, 121), 14, light, dark);
    };
}

// A narrow upright glossy blue bar.
void Slider(QPainter& p) {
    QLinearGradient body(0, 0, 10, 0);
    body.setColorAt(0, QColor(20, 70, 190));
    body.setColorAt(0.35, QColor(150, 200, 255));
    body.setColorAt(1, QColor(10, 40, 140));
    p.setPen(QPen(QColor(10, 30, 100), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0.5, 0.5, 9, 47), 3, 3);
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // The large sizes: twice what the window shows, rounded up (the start
    // picture is shown at 874 x 525 under four header rows, the calculate
    // picture at 96 x 38, the tiles at 186 x 80 and the slider at 8 x 38
    // logical pixels).
    const PictureSpec pictures[] = {
        {"start", {1280, 768}, {1750, 1050}, Qt::white, StartPicture},
        {"calculate", {120, 48}, {240, 96}, kPageFace, CalculatePicture},
        {"tile_blue",
         {128, 128},
         {372, 160},
         kPageFace,
         Tile(QColor(200, 225, 255), QColor(70, 130, 230))},
        {"tile_green",
         {128, 128},
         {372, 160},
         kPageFace,
         Tile(QColor(205, 245, 200), QColor(70, 170, 80))},
        {"tile_red",
         {128, 128},
         {372, 160},
         kPageFace,
         Tile(QColor(255, 215, 220), QColor(225, 95, 110))},
        {"slider", {10, 48}, {20, 96}, kPageFace, Slider},
    };
    for (const PictureSpec& picture : pictures) {
        const QString name = QString::fromLatin1(picture.name);
        if (!Save(Render(picture, picture.size), dir, name + QStringLiteral(".jpg")) ||
            !Save(Render(picture, picture.large), dir, name + QStringLiteral("@2x.jpg"))) {
            return 1;
        }
    }
    return 0;
}
