/*
 * Keeps a timer-driven snapshot of the canvas window around the pointer. The timer passes the
 * cursor position to Refresh, which grabs a window region when the pointer has moved and stores it
 * with the crosshair point; paintEvent scales that image over the control.
 */
#include "ui/colour/magnifier.h"

#include <QCursor>
#include <QPainter>

namespace korvel {

Magnifier::Magnifier(QWidget* parent) : QWidget(parent) {
  // With opaque painting, paintEvent must cover every pixel, hence the background fill when there
  // is no shot.
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Refresh(QCursor::pos()); });
}

void Magnifier::SetActive(bool active) {
  if (active == Active()) return;
  // The timer starts before the first Refresh, because Refresh does nothing while Active() is
  // false.
  if (active) {
    timer_.start();
    Refresh(QCursor::pos());
  } else {
    timer_.stop();
    // Nothing is kept for the next activation.
    lastPointer_.reset();
    shot_ = QImage();
    update();
  }
}

void Magnifier::Refresh(QPoint globalPointer) {
  // Skipping an unchanged pointer keeps a still pointer from grabbing the window on every tick.
  if (!Active() || !source_ || lastPointer_ == globalPointer) return;
  lastPointer_ = globalPointer;
  QWidget* window = source_->window();
  const QPoint p = window->mapFromGlobal(globalPointer);
  const MagnifierLayout layout =
      LayoutMagnifier({p.x(), p.y()}, TRect{0, 0, window->width(), window->height()}, width(), height());
  const TRect& s = layout.Source;
  shot_ = window->grab(QRect(s.Left, s.Top, s.Width(), s.Height())).toImage();
  cross_ = layout.Cross;
  update();
}

void Magnifier::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (shot_.isNull()) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), shot_);
  const int half = kCrosshairLength / 2;
  painter.fillRect(cross_.X - half, cross_.Y, kCrosshairLength, 1, Qt::black);
  painter.fillRect(cross_.X, cross_.Y - half, 1, kCrosshairLength, Qt::black);
}

}  // namespace korvel
