/*
 * Checks that QtTextRenderer turns text into a coverage mask and that, once installed with
 * SetTextRenderer, canvas TextOut paints with it.
 */
#include "ui/platform/qt_text_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/platform/bitmap32.h"

namespace korvel {
namespace {

TEST(QtTextRenderer, GivesCoverageForTheTextAndNoneForEmptyText) {
  QtTextRenderer renderer;
  TFont font;
  font.Size = 12;
  const TextCoverage hi = renderer.Render(font, "Hi");
  ASSERT_GT(hi.Width, 0);
  ASSERT_GT(hi.Height, 0);
  // Alpha holds exactly one entry per pixel, Width times Height.
  ASSERT_EQ(hi.Alpha.size(), static_cast<std::size_t>(hi.Width) * hi.Height);
  // At least one entry above 128, so some pixels are covered more than half.
  EXPECT_GT(*std::max_element(hi.Alpha.begin(), hi.Alpha.end()), 128);
  font.Bold = true;
  EXPECT_GE(renderer.Render(font, "Hi").Width, hi.Width);  // bold is never narrower
  // Empty text gives a zero-width result.
  EXPECT_EQ(renderer.Render(font, "").Width, 0);
}

TEST(QtTextRenderer, TheCanvasDrawsItInTheFontColourWithATransparentBackground) {
  QtTextRenderer renderer;
  // The renderer is installed for all canvas text, so it is removed at the end before this local
  // object goes away.
  SetTextRenderer(&renderer);
  TBitmap32 image(60, 30);
  image.Clear(0xFF00FF00u);
  TFont font;
  font.Size = 14;
  font.Color = RGB(255, 0, 0);
  image.SetFont(font);
  image.Canvas().TextOut(2, 2, "Ab");
  int red = 0, untouched = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) {
      red += image.Pixel(x, y) == 0x00FF0000u;
      // Green pixels left exactly as cleared show the background between glyphs is not painted.
      untouched += image.Pixel(x, y) == 0xFF00FF00u;
    }
  EXPECT_GT(red, 10);          // solid glyph pixels in the font colour, alpha 0
  EXPECT_GT(untouched, 1000);  // the background between the glyphs stays
  SetTextRenderer(nullptr);
}

}  // namespace
}  // namespace korvel
