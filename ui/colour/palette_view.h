#pragma once
// The palette picture control: the picture stretched over the whole control
// without smoothing, drawn with the same mapping that picks from it.
#include <QWidget>

#include "core/canvas/tool_codes.h"
#include "core/platform/bitmap32.h"

namespace korvel {

class PaletteView : public QWidget {
  Q_OBJECT
 public:
  explicit PaletteView(QWidget* parent = nullptr);
  // Shows a picture (copied); call again after it changed.
  void SetPicture(const TBitmap32& picture);

 signals:
  // A press and also a release of a button, at control coordinates.
  void MouseDown(korvel::TMouseButton button, QPoint point);
  // Any move over the control, or outside it while a button is held.
  void MouseMove(QPoint point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Restretch();
  TBitmap32 picture_;
  TBitmap32 shown_;
};

}  // namespace korvel
