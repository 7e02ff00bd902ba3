/*
 * Shows a TBitmap32 unscaled at the top left. The widget keeps only a reference, so the buffer
 * must outlive it. ImageChanged must follow any change of size so the widget takes the image's
 * size again. Painting wraps the buffer's memory without copying it.
 */
#include "ui/canvas/image_widget.h"

#include <QPainter>

namespace korvel {

QImage OpaqueImageView(const TBitmap32& image) {
  if (image.Empty()) return {};
  // RGB32 ignores the top byte: the view draws the image opaque.
  return QImage(reinterpret_cast<const uchar*>(image.Bits()), image.Width(), image.Height(),
                static_cast<qsizetype>(image.Width()) * 4, QImage::Format_RGB32);
}

ImageWidget::ImageWidget(const TBitmap32& image, QWidget* parent) : QWidget(parent), image_(image) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ImageWidget::sizeHint() const { return {image_.Width(), image_.Height()}; }

void ImageWidget::ImageChanged() {
  updateGeometry();
  resize(sizeHint());
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.drawImage(0, 0, OpaqueImageView(image_));
}

}  // namespace korvel
