/*
 * Builds the airbrush options strip: four labelled controls in one row, left to right, with a
 * stretch after them that keeps them packed at the left. The controls are public members that
 * other code reads directly; the constructor only creates and arranges them.
 */
#include "ui/app/spray_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace korvel {

namespace {

// Every slider moves one unit per arrow key or track click. Ticks fall every tenth of the range,
// rounded down and at least 1, so 1 to 100 gives 9 and 0 to 100 gives 10.
QSlider* TrackBar(int min, int max, int value, const QString& hint, QWidget* parent) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setRange(min, max);
  s->setValue(value);
  s->setSingleStep(1);
  s->setPageStep(1);
  s->setTickPosition(QSlider::TicksBelow);
  s->setTickInterval(std::max(1, (max - min) / 10));
  s->setMinimumWidth(110);
  s->setToolTip(hint);
  return s;
}

}  // namespace

SprayPage::SprayPage(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  tbAirBrushDen = TrackBar(1, 100, 12, "Set Airbrush Density Or Hardness", this);
  tbAirBrushSize = TrackBar(5, 100, 30, "Set Airbrush Size", this);
  cboBrushShape = new QComboBox(this);
  cboBrushShape->addItems({"Round", "Square", "Left Slash", "Right Slash", "Horizontal", "Vertical", "Spray"});
  // Index -1 leaves no shape chosen, so the box reads -1 until the user picks one.
  cboBrushShape->setCurrentIndex(-1);
  cboBrushShape->setToolTip("Set Airbrush Shape");
  tbBrushSpeed = TrackBar(0, 100, 30, "Set How Fast The Airbrush Will Draw", this);
  for (auto [label, control] : {std::pair<const char*, QWidget*>{"Density", tbAirBrushDen},
                                {"Size", tbAirBrushSize},
                                {"Shape", cboBrushShape},
                                {"Speed", tbBrushSpeed}}) {
    row->addWidget(new QLabel(label, this));
    row->addWidget(control);
  }
  row->addStretch();
}

}  // namespace korvel
