#pragma once
// Texts of the colour readout and the HTML colour code.
#include <string>

#include "core/platform/color.h"

namespace korvel {

// "#RRGGBB" in upper-case hex for a colour value 0x00BBGGRR; bits above the
// low 24 are ignored.
std::string ColorToHTML(TColor color);

// The HTML label's caption for a colour: "HTML:#RRGGBB".
std::string HtmlCaption(TColor color);

// What a click on the HTML label shows and copies: the caption from its
// sixth character on (" ----" before any colour was shown).
std::string HtmlCaptionCode(const std::string& caption);

struct ReadoutTexts {
  std::string Red, Green, Blue;
};

// Over the palette: "R :12", "G :0", "B :255" (a blank before the colon).
ReadoutTexts PaletteReadout(TColor32 pixel);
// Over the canvas: "R:12", "G:0", "B:255".
ReadoutTexts CanvasReadout(TColor32 pixel);

}  // namespace korvel
