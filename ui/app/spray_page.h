#pragma once
// The airbrush options: density, size, shape and speed, each behind its label.
#include <QWidget>

class QComboBox;
class QSlider;

namespace korvel {

class SprayPage : public QWidget {
  Q_OBJECT
 public:
  explicit SprayPage(QWidget* parent = nullptr);
  QSlider* tbAirBrushDen = nullptr;
  QSlider* tbAirBrushSize = nullptr;
  QComboBox* cboBrushShape = nullptr;
  QSlider* tbBrushSpeed = nullptr;
};

}  // namespace korvel
