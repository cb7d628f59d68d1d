#include "form/picture.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace form {

Picture::Picture(QWidget* parent, const QString& name, const Twips& place, QString source)
    : QWidget(parent),
      source_(std::move(source)),
      left_(static_cast<float>(place.left)),
      top_(static_cast<float>(place.top)),
      width_(static_cast<float>(place.width)),
      height_(static_cast<float>(place.height)) {
    setObjectName(name);
    setMouseTracking(true);
    this->place();
}

void Picture::setLeft(float twips) {
    left_ = twips;
    place();
}

void Picture::setTop(float twips) {
    top_ = twips;
    place();
}

void Picture::place() {
    setGeometry(ToPixels({left_, top_, width_, height_}));
}

QString PictureFile(const QString& source, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1) {
        return source;
    }
    const qsizetype dot = source.lastIndexOf(u'.');
    const qsizetype slash = source.lastIndexOf(u'/');
    if (dot <= slash) {
        return source;
    }
    QString large = source;
    large.insert(dot, QStringLiteral("@2x"));
    return QFile::exists(large) ? large : source;
}

void Picture::setImage(QImage image, const QString& file) {
    image_ = std::move(image);
    imageFile_ = file;
    scaled_ = QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    // Scaling smoothly on every paint would cost more than the rest of a frame:
    // scale once per size and blit afterwards.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (scaled_.size() != devicePixels) {
        const QString file = PictureFile(source_, ratio);
        if (image_.isNull() || imageFile_ != file) {
            image_ = QImage(file);
            imageFile_ = file;
        }
        if (image_.isNull()) {
            // An image that cannot be read leaves an empty picture of the
            // right size, so it is not read again at every paint.
            scaled_ = QPixmap(devicePixels);
            scaled_.fill(Qt::transparent);
        } else {
            scaled_ = QPixmap::fromImage(
                image_.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        scaled_.setDevicePixelRatio(ratio);
        image_ = QImage();  // read again only if the size ever changes
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaled_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    emit doubleClicked();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    // Read where the release lies before the handlers move the picture.
    const bool over = rect().contains(event->position().toPoint());
    emit mouseUp(event->button());
    if (over && event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

}  // namespace form
