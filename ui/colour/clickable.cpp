/*
 * Two widgets that turn a left-button release inside their own area into a Clicked signal. The
 * press is not tracked, so only the release position counts. The swatch also paints itself in one
 * stored RGB colour.
 */
#include "ui/colour/clickable.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvel {

namespace {

// A click is a left press and release over the control.
bool IsClick(const QWidget& widget, const QMouseEvent& event) {
  return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}

}  // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Sunken); }

void ColorSwatch::SetColor(TColor color) {
  // System colours are turned into RGB before the comparison, so Color returns the RGB form and an
  // unchanged colour skips the repaint.
  const TColor rgb = ColorToRGB(color);
  if (rgb == color_) return;
  color_ = rgb;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
  {
    // This painter must end before QFrame draws the frame over the fill.
    QPainter painter(this);
    painter.fillRect(contentsRect(), QColor(GetRValue(color_), GetGValue(color_), GetBValue(color_)));
  }
  QFrame::paintEvent(event);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
  if (IsClick(*this, *event)) emit Clicked();
  QFrame::mouseReleaseEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (IsClick(*this, *event)) emit Clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace korvel
