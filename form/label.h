#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QStaticText>

#include "form/style.h"
#include "form/twips.h"

namespace form {

// A caption drawn as plain text, so runs of blanks survive; it wraps inside its
// width when the caption is wider than the label. The laid-out text is kept
// between paints: a slider passing over a long caption repaints it often.
class Label : public QLabel {
    Q_OBJECT
  public:
    Label(QWidget* parent, const QString& name, const Twips& place, const QString& caption,
          const FontStyle& font, QColor textColor, Qt::Alignment alignment = Qt::AlignLeft);

    // A note on the caption: its tooltip, and the description a screen reader
    // reads after the caption. The empty text removes it.
    void setNote(const QString& note);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QStaticText laidOut_;
    QString laidOutText_;
    QFont laidOutFont_;
    int laidOutWidth_ = -1;
    Qt::Alignment laidOutAlignment_;
    bool laidOutWrap_ = false;
    int paintsOfLayout_ = 0;  // paints since the text was last laid out
    QPixmap rendered_;        // the laid-out text, once painted unchanged
    QColor renderedColor_;
};

}  // namespace form
