/*
 * Formats colours as panel text. It builds the HTML hex code from a TColor and the three readout
 * lines from a 32-bit pixel. The palette and canvas readouts differ only in their separator.
 */
#include "core/colour/color_readout.h"

#include <cstdio>

namespace korvel {

std::string ColorToHTML(TColor color) {
  const auto value = static_cast<std::uint32_t>(color) & 0xFFFFFFu;
  char text[8];
  // The buffer holds '#', six digits and the terminator. The low byte is red, so 0x00FF8000 gives
  // "#0080FF".
  std::snprintf(text, sizeof text, "#%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF, value >> 16);
  return text;
}

std::string HtmlCaption(TColor color) { return "HTML:" + ColorToHTML(color); }

// Drops the five characters of "HTML:". A caption of five characters or fewer gives an empty
// string.
std::string HtmlCaptionCode(const std::string& caption) { return caption.size() > 5 ? caption.substr(5) : std::string(); }

namespace {

ReadoutTexts Readout(TColor32 pixel, const char* separator) {
  return {std::string("R") + separator + std::to_string(RedComponent(pixel)),
          std::string("G") + separator + std::to_string(GreenComponent(pixel)),
          std::string("B") + separator + std::to_string(BlueComponent(pixel))};
}

}  // namespace

ReadoutTexts PaletteReadout(TColor32 pixel) { return Readout(pixel, " :"); }
ReadoutTexts CanvasReadout(TColor32 pixel) { return Readout(pixel, ":"); }

}  // namespace korvel
