#pragma once
// A colour button that drops down 20 fixed colours (4 x 5), 16 custom slots
// (8 x 2, white at first) and "&Other", which opens the colour dialog.
#include <QToolButton>
#include <array>

#include "core/app/prompt.h"
#include "core/platform/color.h"

class QMenu;
class QGridLayout;

namespace korvel {

class ColorButton : public QToolButton {
  Q_OBJECT
 public:
  static const std::array<TColor, 20> kFixedColors;

  ColorButton(Prompt& prompt, QWidget* parent = nullptr);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  const std::array<TColor, 16>& CustomColors() const { return custom_; }

  // What the drop-down's entries do, callable directly.
  void PickFixed(int index);
  void PickCustom(int index);
  void PickOther();

 signals:
  void ColorChanged(TColor color);

 private:
  void BuildMenu();
  void RefreshCustomSwatches();
  Prompt& prompt_;
  TColor color_ = clWhite;
  std::array<TColor, 16> custom_;
  int nextCustom_ = 0;
  QMenu* menu_ = nullptr;
  std::array<QToolButton*, 16> customButtons_{};
};

}  // namespace korvel
