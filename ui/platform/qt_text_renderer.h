#pragma once
// Draws text coverage with Qt's fonts (fontconfig picks a fallback for faces
// that are not installed).
#include "core/platform/text_renderer.h"

class QFont;

namespace korvel {

class QtTextRenderer final : public TextRenderer {
 public:
  TextCoverage Render(const TFont& font, std::string_view utf8) override;
};

QFont ToQFont(const TFont& font);

}  // namespace korvel
