#pragma once
// The canvas view: the document image over a fixed checkerboard, scaled
// without smoothing, centred when smaller than the view and scrollable when
// larger. Mouse positions reach the listener as image points, unclamped.
#include <QAbstractScrollArea>

#include "core/platform/bitmap32.h"
#include "core/platform/geometry.h"

namespace korvel {

enum class MouseButton { Left, Right, Middle };

class ImgViewListener {
 public:
  virtual ~ImgViewListener() = default;
  virtual void imgViewMouseDown(MouseButton button, Qt::KeyboardModifiers shift, TPoint imagePoint) = 0;
  virtual void imgViewMouseMove(Qt::KeyboardModifiers shift, TPoint imagePoint) = 0;
  virtual void imgViewMouseUp(MouseButton button, Qt::KeyboardModifiers shift, TPoint imagePoint) = 0;
  virtual void imgViewMouseEnter() = 0;
  virtual void imgViewMouseLeave() = 0;
};

class ImgView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ImgView(const TBitmap32& image, QWidget* parent = nullptr);

  void SetListener(ImgViewListener* listener) { listener_ = listener; }
  float Scale() const { return scale_; }
  // Values below 0.001 are raised to it; an equal value does nothing.
  void SetScale(float scale);
  // Call after the image changed size or pixels.
  void ImageChanged();

  // Where the image is drawn in viewport coordinates.
  TRect ImageRect() const;
  TPoint ViewportToImage(QPoint p) const;

  void btnZoomInClick();
  void btnZoomOutClick();
  void btnActualSizeClick();
  void imgViewMouseWheelDown();  // toward the user: zoom in
  void imgViewMouseWheelUp();    // away from the user: zoom out

 signals:
  void ScaleChanged(float scale);
  // After every repaint of the view.
  void Painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void PaintImage(const QRect& dirty);
  // The pointer left or came back; also while a button is held, when the
  // view keeps receiving the moves.
  void PointerInside(bool inside);
  void UpdateScrollBars();
  const TBitmap32& image_;
  ImgViewListener* listener_ = nullptr;
  float scale_ = 1.0f;
  int wheelRemainder_ = 0;
  bool inside_ = false;
};

}  // namespace korvel
