/*
 * Tests the colour panel's state against a CurrentColors it updates and a FakePrompt. The
 * FakePrompt supplies queued dialog answers and records messages. Presses and moves on the kW x kH
 * control are scaled onto the chosen palette picture. Presses set the fore or back colour with the
 * palette's own alpha, and moves fill the hover readout labels. Palette 0 is 45 pixels wide,
 * palette 2 is a grid of cells and palette 3 is a 319 x 376 picture.
 */
#include "core/colour/color_panel_state.h"

#include <gtest/gtest.h>

#include "tests/support/fake_prompt.h"

namespace korvel {
namespace {

// The control's size. Control points are scaled from it onto the palette picture.
constexpr int kW = 129, kH = 156;

// The control point at the middle of a "Web" cell (16 x 14 cells over 177 x 155).
TPoint WebCellPoint(int cell) {
  // Cell 36 is column 4, row 2, so (50, 28) in the grid picture. Scaled with rounding, it becomes
  // ((50 * 129 + 64) / 177, (28 * 156 + 78) / 155) = (36, 28).
  const int x = (cell % 16) * 11 + 6, y = (cell / 16) * 11 + 6;
  return {(x * kW + kW / 2) / 177, (y * kH + kH / 2) / 155};
}

class ColorPanelStateTest : public ::testing::Test {
 protected:
  CurrentColors colors;
  ColorPanelState panel{colors};
  test::FakePrompt prompt;
};

TEST_F(ColorPanelStateTest, StartsWithGammaAndPlaceholderCaptions) {
  EXPECT_EQ(panel.PaletteIndex(), 0);
  // Palette 0 is 45 pixels wide, and no colour has been picked or hovered yet.
  EXPECT_EQ(panel.Picture().Width(), 45);
  EXPECT_EQ(panel.lblRed(), "R: ---");
  EXPECT_EQ(panel.lblGreen(), "G: ---");
  EXPECT_EQ(panel.lblBlue(), "B: ---");
  EXPECT_EQ(panel.lblHTML(), "HTML: ----");
  EXPECT_FALSE(panel.MouseOverColor());
}

TEST_F(ColorPanelStateTest, PickingKeepsThePaletteAlpha) {
  // White in "Gamma" (column 44) is opaque.
  ASSERT_TRUE(panel.imgGammaMouseDown(TMouseButton::mbLeft, {kW - 1, 0}, kW, kH));
  EXPECT_EQ(colors.ForeColor, 0xFFFFFFFFu);
  // White in "Web" (cell 0) has alpha 0.
  panel.cboPalChange(2);
  ASSERT_TRUE(panel.imgGammaMouseDown(TMouseButton::mbRight, WebCellPoint(0), kW, kH));
  EXPECT_EQ(colors.BackColor, 0x00FFFFFFu);
  EXPECT_EQ(panel.BackSwatch(), clWhite);
  EXPECT_EQ(colors.ForeColor, 0xFFFFFFFFu);
  EXPECT_EQ(panel.lblHTML(), "HTML:#FFFFFF");
}

// The bottom-right control pixel must land on the last picture pixel (44, 95) and not beyond it.
TEST_F(ColorPanelStateTest, BottomRightPixelOfGammaIsPicked) {
  ASSERT_TRUE(panel.imgGammaMouseDown(TMouseButton::mbLeft, {kW - 1, kH - 1}, kW, kH));
  EXPECT_EQ(colors.ForeColor, panel.Picture().Pixel(44, 95));
  ASSERT_TRUE(panel.imgGammaMouseDown(TMouseButton::mbRight, {kW - 1, 0}, kW, kH));
  EXPECT_EQ(colors.BackColor, panel.Picture().Pixel(44, 0));
}

TEST_F(ColorPanelStateTest, MiddleButtonAndPointsOffThePictureChangeNothing) {
  colors = {0x11223344, 0x55667788};
  // The middle button returns false and picks nothing. Presses outside the control also return
  // false and change neither colour nor the HTML label.
  EXPECT_FALSE(panel.imgGammaMouseDown(TMouseButton::mbMiddle, {10, 10}, kW, kH));
  // Press inside, drag out, release far outside: the press picked, the release did nothing.
  ASSERT_TRUE(panel.imgGammaMouseDown(TMouseButton::mbLeft, {0, 0}, kW, kH));
  const CurrentColors afterPress = colors;
  const std::string html = panel.lblHTML();
  EXPECT_FALSE(panel.imgGammaMouseDown(TMouseButton::mbLeft, {kW + 40, kH / 2}, kW, kH));
  EXPECT_FALSE(panel.imgGammaMouseDown(TMouseButton::mbLeft, {20, -5}, kW, kH));
  EXPECT_EQ(colors.ForeColor, afterPress.ForeColor);
  EXPECT_EQ(colors.BackColor, 0x55667788u);
  EXPECT_EQ(panel.lblHTML(), html);
  // A middle click still lets the hover readout work.
  EXPECT_TRUE(panel.imgGammaMouseMove({kW - 1, 0}, kW, kH));
  // Hovering over the palette writes captions as "R :255", unlike the canvas readout's "R:12".
  EXPECT_EQ(panel.lblRed(), "R :255");
}

TEST_F(ColorPanelStateTest, ReleaseElsewhereInThePaletteEndsWithThatColour) {
  panel.cboPalChange(2);
  panel.imgGammaMouseDown(TMouseButton::mbLeft, WebCellPoint(0), kW, kH);
  // A second press in another cell replaces the fore colour, so the last press wins.
  panel.imgGammaMouseDown(TMouseButton::mbLeft, WebCellPoint(36), kW, kH);
  EXPECT_EQ(colors.ForeColor, 0x00CCFFFFu);
}

TEST_F(ColorPanelStateTest, HoverOverThePaletteAndTheCanvas) {
  panel.cboPalChange(2);
  ASSERT_TRUE(panel.imgGammaMouseMove(WebCellPoint(1), kW, kH));  // FFFFCC
  EXPECT_EQ(panel.lblRed(), "R :255");
  EXPECT_EQ(panel.lblGreen(), "G :255");
  EXPECT_EQ(panel.lblBlue(), "B :204");
  EXPECT_EQ(panel.MouseOverColor(), RGB(255, 255, 204));
  EXPECT_EQ(panel.lblHTML(), "HTML:#FFFFCC");
  // A move off the picture returns false and leaves the previous readout in place.
  EXPECT_FALSE(panel.imgGammaMouseMove({-50, 3}, kW, kH));
  EXPECT_EQ(panel.lblRed(), "R :255");

  // The canvas pixel's alpha is ignored in the readout, and the HTML label keeps the palette's
  // last code.
  panel.ShowCanvasReadout(Color32(12, 34, 56, 0));
  EXPECT_EQ(panel.lblRed(), "R:12");
  EXPECT_EQ(panel.lblGreen(), "G:34");
  EXPECT_EQ(panel.lblBlue(), "B:56");
  EXPECT_EQ(panel.MouseOverColor(), RGB(12, 34, 56));
  EXPECT_EQ(panel.lblHTML(), "HTML:#FFFFCC");  // the canvas leaves it
}

TEST_F(ColorPanelStateTest, SwapTwiceRestoresBothColoursWithAlpha) {
  colors = {0x00FF0000, 0x800000FF};
  // The swap exchanges the full 32-bit values, alpha included, and leaves the HTML label as the
  // placeholder.
  panel.Label2Click();
  EXPECT_EQ(colors.ForeColor, 0x800000FFu);
  EXPECT_EQ(colors.BackColor, 0x00FF0000u);
  panel.Label2Click();
  EXPECT_EQ(colors.ForeColor, 0x00FF0000u);
  EXPECT_EQ(colors.BackColor, 0x800000FFu);
  EXPECT_EQ(panel.lblHTML(), "HTML: ----");
}

TEST_F(ColorPanelStateTest, ColourDialogGivesOpaqueColoursAndRemembersTheLastOne) {
  colors = {0x00000000, 0x00000000};
  // Each click takes the next queued answer: a colour, then a cancel (nullopt), then a system
  // colour.
  prompt.colors = {TColor{0x0000FF}, std::nullopt, clBtnFace};
  ASSERT_TRUE(panel.pnlForeClick(prompt));
  // The dialog's TColor 0x0000FF is stored as 0xFFFF0000, with alpha forced to 255. The swatch
  // keeps the TColor value, and DialogColor remembers it for the next dialog.
  EXPECT_EQ(colors.ForeColor, 0xFFFF0000u);
  EXPECT_EQ(panel.ForeSwatch(), 0x0000FF);
  EXPECT_EQ(panel.lblHTML(), "HTML:#FF0000");
  EXPECT_EQ(panel.DialogColor(), 0x0000FF);
  // Cancelled: nothing changes.
  EXPECT_FALSE(panel.pnlBackClick(prompt));
  EXPECT_EQ(colors.BackColor, 0u);
  EXPECT_EQ(panel.DialogColor(), 0x0000FF);
  // A system colour stands for its value.
  ASSERT_TRUE(panel.pnlBackClick(prompt));
  // clBtnFace is resolved through ColorToRGB before it is stored, again with alpha 255.
  EXPECT_EQ(colors.BackColor, Color32(ColorToRGB(clBtnFace)));
  EXPECT_EQ(AlphaComponent(colors.BackColor), 255);
  EXPECT_EQ(colors.ForeColor, 0xFFFF0000u);
}

TEST_F(ColorPanelStateTest, HtmlLabelClickShowsAndReturnsTheCode) {
  // The click shows the text after "HTML:" through the prompt and returns it, placeholder
  // included.
  EXPECT_EQ(panel.lblHTMLClick(prompt), " ----");
  panel.cboPalChange(2);
  ASSERT_TRUE(panel.imgGammaMouseDown(TMouseButton::mbLeft, WebCellPoint(35), kW, kH));  // pure red
  EXPECT_EQ(panel.lblHTML(), "HTML:#FF0000");
  EXPECT_EQ(panel.lblHTMLClick(prompt), "#FF0000");
  EXPECT_EQ(prompt.messages, (std::vector<std::string>{" ----", "#FF0000"}));
}

TEST_F(ColorPanelStateTest, WebCubeIsPickedUnderThePointer) {
  panel.cboPalChange(3);
  ASSERT_EQ(panel.Picture().Width(), 319);
  ASSERT_EQ(panel.Picture().Height(), 376);
  // The middle of the control is the white middle of the cube.
  ASSERT_TRUE(panel.imgGammaMouseDown(TMouseButton::mbLeft, {64, 77}, kW, kH));
  EXPECT_EQ(colors.ForeColor, 0xFFFFFFFFu);
  // An index of -1 falls back to palette 0 and its 45-wide picture.
  panel.cboPalChange(-1);
  EXPECT_EQ(panel.PaletteIndex(), 0);
  EXPECT_EQ(panel.Picture().Width(), 45);
}

}  // namespace
}  // namespace korvel
