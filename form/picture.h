#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "form/twips.h"

namespace form {

// The file a picture is read from on a screen of `devicePixelRatio`: above 1,
// the large version "name@2x.ext" beside `source` where there is one, so the
// picture is scaled down rather than stretched up and stays sharp.
[[nodiscard]] QString PictureFile(const QString& source, qreal devicePixelRatio);

// A picture, stretched into its box, with single-precision Left and Top in twips.
// Its image is read from `source` (or its large version, see PictureFile) when it
// is first painted, so pictures of pages not yet shown cost nothing at start-up.
// Mouse-up goes to the picture that got the mouse-down; clicked() follows a
// left-button release over it. A double-click also counts as a further press.
class Picture : public QWidget {
    Q_OBJECT
  public:
    Picture(QWidget* parent, const QString& name, const Twips& place, QString source);

    [[nodiscard]] float left() const { return left_; }
    [[nodiscard]] float top() const { return top_; }
    [[nodiscard]] float twipsWidth() const { return width_; }
    void setLeft(float twips);
    void setTop(float twips);
    // An image decoded elsewhere from `file` (the start picture, decoded on
    // another core while the window is built); it takes the place of reading
    // `file` when that is the one the screen asks for.
    void setImage(QImage image, const QString& file);
    [[nodiscard]] const QString& source() const { return source_; }
    // The file the shown image was read from; empty until first painted.
    [[nodiscard]] const QString& imageFile() const { return imageFile_; }

  signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void place();

    QString source_;
    QImage image_;  // decoded from imageFile_, until it is scaled
    QString imageFile_;
    QPixmap scaled_;  // the image at the widget's size in device pixels, made once
    float left_;
    float top_;
    float width_;
    float height_;
};

}  // namespace form
