#pragma once
// The magnifier: while active it looks at the pointer every 100 ms and, when
// the pointer has moved, enlarges the pixels around it over the whole
// control without smoothing, with a black crosshair on the pointer. While
// inactive it shows only its background.
//
// It enlarges the window that holds the canvas view, as drawn by the program
// itself: reading other programs' pixels off the screen is not possible on
// every desktop (Wayland refuses it), and the pointer is over the canvas
// whenever the magnifier is on.
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "core/colour/magnifier_layout.h"

namespace korvel {

class Magnifier : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 100;

  explicit Magnifier(QWidget* parent = nullptr);

  // Any widget of the window to enlarge (the canvas view).
  void SetSource(QWidget* source) { source_ = source; }
  bool Active() const { return timer_.isActive(); }
  void SetActive(bool active);
  // One look at the pointer (global coordinates); the timer calls it with
  // the cursor position. Does nothing while inactive or when the pointer has
  // not moved since the last look.
  void Refresh(QPoint globalPointer);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  QPointer<QWidget> source_;
  std::optional<QPoint> lastPointer_;
  QImage shot_;
  TPoint cross_;
};

}  // namespace korvel
