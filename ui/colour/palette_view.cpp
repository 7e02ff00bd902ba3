/*
 * Shows a picture stretched to the control's size and turns mouse events into MouseDown and
 * MouseMove signals that carry the control pixel. The stretched copy is rebuilt on every
 * SetPicture and every resize, and paintEvent draws it unscaled at the origin.
 */
#include "ui/colour/palette_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

#include "core/colour/palette_mapping.h"
#include "ui/canvas/opaque_image.h"

namespace korvel {

namespace {

std::optional<TMouseButton> ToolButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    // Any other button gives no signal.
    default: return std::nullopt;
  }
}

// The control pixel under the pointer (positions may be fractional).
QPoint PixelAt(const QMouseEvent& event) {
  // Flooring maps x = -0.5 to column -1, where a cast would give 0, so a pointer just left of the
  // control is not taken for column 0.
  return {static_cast<int>(std::floor(event.position().x())), static_cast<int>(std::floor(event.position().y()))};
}

}  // namespace

PaletteView::PaletteView(QWidget* parent) : QWidget(parent) {
  // Tracking delivers moves with no button held, too.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaletteView::SetPicture(const TBitmap32& picture) {
  picture_ = picture;
  Restretch();
}

void PaletteView::Restretch() {
  shown_ = StretchToControl(picture_, width(), height());
  update();
}

void PaletteView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (shown_.Empty()) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  painter.drawImage(QPoint(0, 0), OpaqueImageView(shown_));
}

void PaletteView::resizeEvent(QResizeEvent*) { Restretch(); }

void PaletteView::mousePressEvent(QMouseEvent* event) {
  if (const auto b = ToolButton(event->button())) emit MouseDown(*b, PixelAt(*event));
}

void PaletteView::mouseReleaseEvent(QMouseEvent* event) {
  if (const auto b = ToolButton(event->button())) emit MouseDown(*b, PixelAt(*event));
}

void PaletteView::mouseMoveEvent(QMouseEvent* event) { emit MouseMove(PixelAt(*event)); }

}  // namespace korvel
