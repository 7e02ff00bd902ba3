#pragma once
// The colour panel of the main window's right-hand column: palette chooser
// and picture, the two current-colour swatches with their swap label, the
// colour readout and the magnifier. The window owns the current colours;
// the panel changes them when the user picks, swaps or chooses a colour.
#include <QWidget>

#include "core/app/prompt.h"
#include "core/colour/color_panel_state.h"
#include "core/colour/current_colors.h"

class QComboBox;
class QLabel;

namespace korvel {

class ClickLabel;
class ColorSwatch;
class Magnifier;
class PaletteView;

class ColourPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 129;
  static constexpr int kHeight = 397;  // down to the magnifier's bottom edge

  // Shows "Gamma" (selected without running cboPalChange), the placeholder
  // readout and an inactive magnifier; the swatches show the colours.
  ColourPanel(CurrentColors& colors, Prompt& prompt, QWidget* parent = nullptr);

  // The swatches show the current colours again (without alpha); after the
  // settings were loaded and after the eyedropper.
  void RefreshSwatches();
  // The colour of the canvas pixel under the pointer.
  void ShowCanvasReadout(TColor32 pixel);
  // The canvas view: what the magnifier enlarges (with the window around
  // it) and where the keyboard focus goes after a palette change.
  void SetCanvasView(QWidget* view);
  // On while the pointer is over the canvas: refreshes every 100 ms; off
  // shows a blank control.
  void SetMagnifierActive(bool active);

  // The handlers, also callable directly. Points are control coordinates of
  // imgGamma.
  void cboPalChange(int index);
  void imgGammaMouseDown(TMouseButton button, QPoint point);
  void imgGammaMouseMove(QPoint point);
  void Label2Click();
  void pnlForeClick();
  void pnlBackClick();
  void lblHTMLClick();

  const ColorPanelState& State() const { return state_; }
  QSize sizeHint() const override { return {kWidth, kHeight}; }

  QComboBox* cboPal = nullptr;
  PaletteView* imgGamma = nullptr;
  ColorSwatch* pnlFore = nullptr;
  ColorSwatch* pnlBack = nullptr;
  ClickLabel* Label2 = nullptr;
  ColorSwatch* pbMouseOver = nullptr;
  QLabel* lblGreen = nullptr;
  QLabel* lblRed = nullptr;
  QLabel* lblBlue = nullptr;
  ClickLabel* lblHTML = nullptr;
  Magnifier* JvZoom1 = nullptr;

 signals:
  // The user changed ForeColor or BackColor here.
  void ColorsChanged();

 private:
  void BuildControls();
  void ShowReadout();
  void ColoursChangedHere();

  ColorPanelState state_;
  Prompt& prompt_;
  QWidget* canvasView_ = nullptr;
};

}  // namespace korvel
