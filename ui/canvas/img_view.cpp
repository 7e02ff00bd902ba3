#include "ui/canvas/img_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/canvas/view_mapping.h"
#include "ui/canvas/opaque_image.h"

namespace korvel {

namespace {

std::optional<MouseButton> ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

// The view pixel the pointer lies in (positions are fractional on scaled
// screens; rounding would address the next pixel half the time).
QPoint PixelAt(const QMouseEvent& event) {
  return {static_cast<int>(std::floor(event.position().x())), static_cast<int>(std::floor(event.position().y()))};
}

// One 16 x 16 tile of the checkerboard pattern, repeated by the brush.
const QPixmap& CheckerTile() {
  static const QPixmap tile = [] {
    QImage img(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) img.setPixel(x, y, 0xFF000000u | CheckerboardColor(x, y));
    return QPixmap::fromImage(img);
  }();
  return tile;
}

}  // namespace

ImgView::ImgView(const TBitmap32& image, QWidget* parent) : QAbstractScrollArea(parent), image_(image) {
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  UpdateScrollBars();
}

void ImgView::SetScale(float scale) {
  scale = ClampViewScale(scale);
  if (scale == scale_) return;
  scale_ = scale;
  UpdateScrollBars();
  viewport()->update();
  emit ScaleChanged(scale_);
}

void ImgView::ImageChanged() {
  UpdateScrollBars();
  viewport()->update();
}

TRect ImgView::ImageRect() const {
  return ImageRectInView(image_.Width(), image_.Height(), scale_, viewport()->width(), viewport()->height(),
                         horizontalScrollBar()->value(), verticalScrollBar()->value());
}

TPoint ImgView::ViewportToImage(QPoint p) const {
  return ViewToImage({p.x(), p.y()}, ImageRect(), image_.Width(), image_.Height());
}

void ImgView::UpdateScrollBars() {
  const TRect r = ImageRectInView(image_.Width(), image_.Height(), scale_, 0, 0, 0, 0);
  const int vw = viewport()->width(), vh = viewport()->height();
  horizontalScrollBar()->setRange(0, std::max(0, r.Width() - vw));
  horizontalScrollBar()->setPageStep(vw);
  horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(scale_)));
  verticalScrollBar()->setRange(0, std::max(0, r.Height() - vh));
  verticalScrollBar()->setPageStep(vh);
  verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(scale_)));
}

void ImgView::btnZoomInClick() { SetScale(ButtonZoomIn(scale_)); }
void ImgView::btnZoomOutClick() { SetScale(ButtonZoomOut(scale_)); }
void ImgView::btnActualSizeClick() { SetScale(1.0f); }
void ImgView::imgViewMouseWheelDown() { SetScale(WheelZoomIn(scale_)); }
void ImgView::imgViewMouseWheelUp() { SetScale(WheelZoomOut(scale_)); }

void ImgView::paintEvent(QPaintEvent* event) {
  PaintImage(event->rect());
  emit Painted();
}

void ImgView::PaintImage(const QRect& dirty) {
  QPainter painter(viewport());
  // The tile pattern is anchored at the viewport's origin, so cells stay put
  // whatever the zoom and scroll.
  painter.fillRect(dirty, QBrush(CheckerTile()));
  if (image_.Empty()) return;
  const TRect r = ImageRect();
  const QRect target(r.Left, r.Top, r.Width(), r.Height());
  const QRect visible = target.intersected(dirty);
  if (visible.isEmpty()) return;
  // Only the visible part, through the same mapping as the mouse, so the
  // pixel under the pointer is the one the tools address.
  const TBitmap32 shown =
      ViewPixels(image_, r, TRect{visible.left(), visible.top(), visible.right() + 1, visible.bottom() + 1});
  painter.drawImage(visible.topLeft(), OpaqueImageView(shown));
}

void ImgView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void ImgView::scrollContentsBy(int, int) { viewport()->update(); }

void ImgView::PointerInside(bool inside) {
  if (inside == inside_) return;
  inside_ = inside;
  if (!listener_) return;
  if (inside) {
    listener_->imgViewMouseEnter();
  } else {
    listener_->imgViewMouseLeave();
  }
}

void ImgView::mousePressEvent(QMouseEvent* event) {
  PointerInside(true);
  const auto button = ButtonOf(event->button());
  if (listener_ && button) listener_->imgViewMouseDown(*button, event->modifiers(), ViewportToImage(PixelAt(*event)));
}

void ImgView::mouseMoveEvent(QMouseEvent* event) {
  // A held button keeps the moves coming after the pointer left the view;
  // those end the stroke instead of continuing it.
  PointerInside(viewport()->rect().contains(PixelAt(*event)));
  if (listener_ && inside_) listener_->imgViewMouseMove(event->modifiers(), ViewportToImage(PixelAt(*event)));
}

void ImgView::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ButtonOf(event->button());
  // A release outside the view belongs to a stroke that already ended.
  const QPoint at = PixelAt(*event);
  if (listener_ && button && inside_ && viewport()->rect().contains(at))
    listener_->imgViewMouseUp(*button, event->modifiers(), ViewportToImage(at));
}

void ImgView::wheelEvent(QWheelEvent* event) {
  // One notch is 120; touchpads deliver smaller deltas that add up. With Alt
  // held Qt reports the wheel as horizontal; the shift state must not matter.
  const QPoint delta = event->angleDelta();
  wheelRemainder_ += delta.y() == 0 && event->modifiers().testFlag(Qt::AltModifier) ? delta.x() : delta.y();
  while (wheelRemainder_ <= -120) {
    wheelRemainder_ += 120;
    imgViewMouseWheelDown();
  }
  while (wheelRemainder_ >= 120) {
    wheelRemainder_ -= 120;
    imgViewMouseWheelUp();
  }
  event->accept();
}

bool ImgView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Enter) PointerInside(true);
  if (event->type() == QEvent::Leave) PointerInside(false);
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace korvel
