#pragma once
// Glyph rasterising is the desktop's job: the user interface installs a
// renderer, the canvas blends the coverage it returns in the font colour.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/platform/font.h"

namespace korvel {

// Coverage of one line of text, 0 (none) to 255 (full), row by row; (0, 0)
// is the top-left corner of the text cell.
struct TextCoverage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Alpha;
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  // utf8 is drawn as one line; control characters are not interpreted.
  virtual TextCoverage Render(const TFont& font, std::string_view utf8) = 0;
};

// The process-wide renderer (nullptr: text cannot be drawn). Not owned.
void SetTextRenderer(TextRenderer* renderer);
TextRenderer* CurrentTextRenderer();

}  // namespace korvel
