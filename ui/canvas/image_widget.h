#pragma once
// Shows a 32-bit buffer opaque (its alpha bytes never show) at scale 1.
#include <QWidget>

#include "core/platform/bitmap32.h"

namespace korvel {

class ImageWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ImageWidget(const TBitmap32& image, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  // Call after the image changed size or pixels.
  void ImageChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TBitmap32& image_;
};

// The buffer's pixels as an opaque QImage that shares the memory.
QImage OpaqueImageView(const TBitmap32& image);

}  // namespace korvel
