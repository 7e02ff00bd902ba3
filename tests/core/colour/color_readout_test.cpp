/*
 * Checks the text helpers that turn a colour into readout captions: HTML codes, the text taken
 * from an HTML caption, and the per-channel labels shown for the palette and the canvas.
 */
#include "core/colour/color_readout.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ColorReadout, ColorToHTML) {
  struct Case {
    TColor color;
    const char* html;
  };
  // TColor keeps red in its low byte, so 0x0000FF reads as #FF0000 and 0x0A0B0C as #0C0B0A; the
  // RGB case checks the same order from the other side.
  const Case cases[] = {{0x0000FF, "#FF0000"}, {0x00FF00, "#00FF00"}, {0xFF0000, "#0000FF"},
                        {0x000000, "#000000"}, {0xFFFFFF, "#FFFFFF"}, {0x0A0B0C, "#0C0B0A"},
                        {RGB(0xAB, 0xCD, 0xEF), "#ABCDEF"}};
  for (const Case& c : cases) EXPECT_EQ(ColorToHTML(c.color), c.html) << std::hex << c.color;
}

TEST(ColorReadout, HtmlCaptionAndWhatItsClickTakes) {
  EXPECT_EQ(HtmlCaption(0x0000FF), "HTML:#FF0000");
  EXPECT_EQ(HtmlCaptionCode("HTML:#FF0000"), "#FF0000");
  // HtmlCaptionCode returns whatever follows the five characters "HTML:", placeholder text
  // included, and an empty string when the caption is shorter than that prefix.
  EXPECT_EQ(HtmlCaptionCode("HTML: ----"), " ----");
  EXPECT_EQ(HtmlCaptionCode("HTML"), "");
}

TEST(ColorReadout, PaletteAndCanvasTexts) {
  const TColor32 pixel = Color32(12, 0, 255, 7);
  // The palette labels put a space before the colon and the canvas labels do not, so the same
  // pixel gives two different sets of texts.
  const ReadoutTexts palette = PaletteReadout(pixel);
  EXPECT_EQ(palette.Red, "R :12");
  EXPECT_EQ(palette.Green, "G :0");
  EXPECT_EQ(palette.Blue, "B :255");
  const ReadoutTexts canvas = CanvasReadout(pixel);
  EXPECT_EQ(canvas.Red, "R:12");
  EXPECT_EQ(canvas.Green, "G:0");
  EXPECT_EQ(canvas.Blue, "B:255");
}

}  // namespace
}  // namespace korvel
