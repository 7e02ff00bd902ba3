#pragma once
// Pixel and colour values shared by every layer.
//
// TColor32: one document pixel, 0xAARRGGBB (alpha in bits 24-31).
// TColor:   a Windows-style colour value 0x00BBGGRR (red in the low byte, no
//           alpha); a negative value names a system colour.
#include <cstdint>

namespace korvel {

using TColor32 = std::uint32_t;
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;

// System colours: 0x80000000 | index, the classic desktop colour indices.
constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index)); }
constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);

constexpr std::uint8_t RedComponent(TColor32 c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t GreenComponent(TColor32 c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueComponent(TColor32 c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t AlphaComponent(TColor32 c) { return static_cast<std::uint8_t>(c >> 24); }

constexpr TColor32 Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (TColor32{a} << 24) | (TColor32{r} << 16) | (TColor32{g} << 8) | TColor32{b};
}

constexpr std::uint8_t GetRValue(TColor c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GetGValue(TColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t GetBValue(TColor c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16));
}

// The current RGB value (0x00BBGGRR) of a system colour; ordinary values pass
// through with their top byte cleared. Unknown system indices give black.
TColor ColorToRGB(TColor c);

// Windows colour to TColor32: channels taken over, alpha 255.
TColor32 Color32(TColor c);

// TColor32 to Windows colour: alpha dropped, red and blue swapped.
constexpr TColor WinColor(TColor32 c) {
  return RGB(RedComponent(c), GreenComponent(c), BlueComponent(c));
}

}  // namespace korvel
