#include "core/platform/color.h"

#include <array>

namespace korvel {

namespace {
// Defaults of the classic desktop scheme, by system colour index.
constexpr std::array<TColor, 31> kSystemColors = {
    RGB(200, 200, 200),  // 0 scroll bar
    RGB(0, 128, 128),    // 1 background
    RGB(0, 0, 128),      // 2 active caption
    RGB(128, 128, 128),  // 3 inactive caption
    RGB(192, 192, 192),  // 4 menu
    RGB(255, 255, 255),  // 5 window
    RGB(0, 0, 0),        // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(255, 255, 255),  // 9 caption text
    RGB(192, 192, 192),  // 10 active border
    RGB(192, 192, 192),  // 11 inactive border
    RGB(128, 128, 128),  // 12 app workspace
    RGB(0, 0, 128),      // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(192, 192, 192),  // 15 button face
    RGB(128, 128, 128),  // 16 button shadow
    RGB(128, 128, 128),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(192, 192, 192),  // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
    RGB(0, 0, 0),        // 21 3-D dark shadow
    RGB(223, 223, 223),  // 22 3-D light
    RGB(0, 0, 0),        // 23 info text
    RGB(255, 255, 225),  // 24 info background
    RGB(180, 180, 180),  // 25 (unused index)
    RGB(0, 0, 255),      // 26 hot light
    RGB(16, 132, 208),   // 27 gradient active caption
    RGB(181, 181, 181),  // 28 gradient inactive caption
    RGB(0, 0, 128),      // 29 menu highlight
    RGB(192, 192, 192),  // 30 menu bar
};
}  // namespace

TColor ColorToRGB(TColor c) {
  if (c < 0) {
    const std::uint32_t index = static_cast<std::uint32_t>(c) & 0xFFu;
    return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
  }
  return c & 0x00FFFFFF;
}

TColor32 Color32(TColor c) {
  const TColor rgb = ColorToRGB(c);
  return korvel::Color32(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), 255);
}

}  // namespace korvel
