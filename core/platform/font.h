#pragma once
// A text font as the drawing canvas and the text dialog know it.
#include <string>

#include "core/platform/color.h"

namespace korvel {

struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor Color = clWindowText;
  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace korvel
