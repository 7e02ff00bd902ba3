/*
 * Keeps the colour panel's state and turns palette clicks, hovers, canvas readouts and dialog
 * choices into changes of the shared CurrentColors and the caption strings. Palette points are
 * judged against picture_, so a click uses whatever picture cboPalChange last loaded. The two
 * swatch dialogs share dialogColor_, so each opens with the colour last confirmed in either.
 */
#include "core/colour/color_panel_state.h"

#include "core/colour/color_readout.h"
#include "core/colour/palette_mapping.h"
#include "core/colour/palette_pictures.h"

namespace korvel {

// Starts on picture 0, so picking works before any palette is chosen.
ColorPanelState::ColorPanelState(CurrentColors& colors) : colors_(colors), picture_(PalettePicture(0)) {}

void ColorPanelState::cboPalChange(int index) {
  // The picture is built first. If PalettePicture throws, both picture_ and paletteIndex_ keep
  // their old values.
  picture_ = PalettePicture(index);
  paletteIndex_ = index < 0 ? 0 : index;
}

bool ColorPanelState::imgGammaMouseDown(TMouseButton button, TPoint controlPoint, int controlWidth,
                                        int controlHeight) {
  // The middle button returns before any mapping, so it changes no colour and no caption.
  if (button == TMouseButton::mbMiddle) return false;
  const auto p = PalettePixelAt(controlPoint, controlWidth, controlHeight, picture_.Width(), picture_.Height());
  if (!p) return false;
  const TColor32 pixel = picture_.Pixel(p->X, p->Y);
  (button == TMouseButton::mbLeft ? colors_.ForeColor : colors_.BackColor) = pixel;
  // Unlike a hover, a click leaves the R, G and B captions and the swatch as they were.
  lblHTML_ = HtmlCaption(WinColor(pixel));
  return true;
}

bool ColorPanelState::imgGammaMouseMove(TPoint controlPoint, int controlWidth, int controlHeight) {
  const auto p = PalettePixelAt(controlPoint, controlWidth, controlHeight, picture_.Width(), picture_.Height());
  if (!p) return false;
  const TColor32 pixel = picture_.Pixel(p->X, p->Y);
  const ReadoutTexts texts = PaletteReadout(pixel);
  lblRed_ = texts.Red;
  lblGreen_ = texts.Green;
  lblBlue_ = texts.Blue;
  mouseOver_ = WinColor(pixel);
  lblHTML_ = HtmlCaption(WinColor(pixel));
  return true;
}

void ColorPanelState::ShowCanvasReadout(TColor32 pixel) {
  const ReadoutTexts texts = CanvasReadout(pixel);
  lblRed_ = texts.Red;
  lblGreen_ = texts.Green;
  lblBlue_ = texts.Blue;
  mouseOver_ = WinColor(pixel);
}

void ColorPanelState::Label2Click() { std::swap(colors_.ForeColor, colors_.BackColor); }

bool ColorPanelState::ChooseInDialog(Prompt& prompt, TColor32& target) {
  const auto chosen = prompt.PickColor(dialogColor_);
  if (!chosen) return false;
  // Stores the dialog's own value, possibly a system colour, so the next opening preselects it.
  // target gets the resolved RGB instead.
  dialogColor_ = *chosen;
  // A system colour stands for its current value; dialog colours are opaque.
  const TColor rgb = ColorToRGB(*chosen);
  target = Color32(rgb);
  lblHTML_ = HtmlCaption(rgb);
  return true;
}

bool ColorPanelState::pnlForeClick(Prompt& prompt) { return ChooseInDialog(prompt, colors_.ForeColor); }
bool ColorPanelState::pnlBackClick(Prompt& prompt) { return ChooseInDialog(prompt, colors_.BackColor); }

std::string ColorPanelState::lblHTMLClick(Prompt& prompt) {
  // Returns exactly the text shown, so the caller copies what the user saw.
  const std::string code = HtmlCaptionCode(lblHTML_);
  prompt.Message(code);
  return code;
}

}  // namespace korvel
