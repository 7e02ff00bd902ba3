#pragma once
// What the colour panel shows and does, without its widgets: the palette
// picture, picking, the readout captions, swapping and the colour dialog.
// The widgets copy the captions and colours from here after each call.
#include <optional>
#include <string>

#include "core/app/prompt.h"
#include "core/canvas/tool_codes.h"
#include "core/colour/current_colors.h"
#include "core/platform/bitmap32.h"
#include "core/platform/geometry.h"

namespace korvel {

class ColorPanelState {
 public:
  // Shows "Gamma"; the readout starts with its placeholder captions.
  explicit ColorPanelState(CurrentColors& colors);

  CurrentColors& Colors() { return colors_; }
  const CurrentColors& Colors() const { return colors_; }
  // The swatches show the colours without alpha.
  TColor ForeSwatch() const { return WinColor(colors_.ForeColor); }
  TColor BackSwatch() const { return WinColor(colors_.BackColor); }

  // The picture shown in the palette control, alpha as stored.
  const TBitmap32& Picture() const { return picture_; }
  int PaletteIndex() const { return paletteIndex_; }
  // Shows palette 0..7; -1 (no selection) shows "Gamma".
  void cboPalChange(int index);

  // A press or a release over the palette control of the given size. Left
  // sets ForeColor, right BackColor, to the pixel's full 32-bit value, and
  // the HTML caption follows; middle and points off the picture do nothing.
  // True when a current colour was set.
  bool imgGammaMouseDown(TMouseButton button, TPoint controlPoint, int controlWidth, int controlHeight);
  // Hover: the "R :" readout, its swatch and the HTML caption. True when the
  // point lies on the picture.
  bool imgGammaMouseMove(TPoint controlPoint, int controlWidth, int controlHeight);
  // The colour of the canvas pixel under the pointer: "R:" readout and its
  // swatch; the HTML caption stays.
  void ShowCanvasReadout(TColor32 pixel);

  // Exchanges the two colours, alpha included.
  void Label2Click();
  // The colour dialog for a swatch, opened with the colour last confirmed in
  // it. A confirmed colour becomes the current colour with alpha 255. True
  // when confirmed.
  bool pnlForeClick(Prompt& prompt);
  bool pnlBackClick(Prompt& prompt);
  // Shows the HTML code in a message and returns it for the clipboard.
  std::string lblHTMLClick(Prompt& prompt);

  const std::string& lblRed() const { return lblRed_; }
  const std::string& lblGreen() const { return lblGreen_; }
  const std::string& lblBlue() const { return lblBlue_; }
  const std::string& lblHTML() const { return lblHTML_; }
  // The readout swatch; nothing before the first readout.
  std::optional<TColor> MouseOverColor() const { return mouseOver_; }
  TColor DialogColor() const { return dialogColor_; }

 private:
  bool ChooseInDialog(Prompt& prompt, TColor32& target);

  CurrentColors& colors_;
  TBitmap32 picture_;
  int paletteIndex_ = 0;
  std::string lblRed_ = "R: ---";
  std::string lblGreen_ = "G: ---";
  std::string lblBlue_ = "B: ---";
  std::string lblHTML_ = "HTML: ----";
  std::optional<TColor> mouseOver_;
  TColor dialogColor_ = clBlack;
};

}  // namespace korvel
