// The tools that act at the pressed pixel, the airbrush and the text tool
// through the controller, and the snapshot every release records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/text_renderer.h"
#include "tests/core/canvas/tool_test_support.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::kLeft;
using test::kMiddle;
using test::kRight;
using test::NoiseImage;
using test::SamePixels;
using test::ToolTest;

// Each case presses and releases at (5, 5) with no moves and counts snapshots as the change in
// UndoIndex. Modified is cleared first, so every tool has to set it again.
TEST_F(ToolTest, EveryReleaseRecordsSnapshotsWhateverTheTool) {
  struct Case {
    ToolCode tool;
    int snapshots;  // the fill and the replacer's painting press add one before the change
  };
  const std::vector<Case> cases = {
      {ToolCode::Cursor, 1},           {ToolCode::Pen, 1},        {ToolCode::EyeDropper, 1},
      {ToolCode::Text, 1},             {ToolCode::Airbrush, 1},   {ToolCode::MirrorPen, 1},
      {ToolCode::ColorReplacePick, 1}, {ToolCode::Fill, 2},       {ToolCode::ColorReplacePaint, 2},
  };
  for (const Case& k : cases) {
    // A fresh image and undo base for each case, so no tool sees another tool's result.
    UseImage(NoiseImage(W, H, 2));
    doc.Modified = false;
    const int before = doc.UndoIndex();
    Drag(k.tool, kLeft, {5, 5}, {}, {5, 5});
    EXPECT_EQ(doc.UndoIndex() - before, k.snapshots) << int(k.tool);
    EXPECT_TRUE(doc.Modified) << int(k.tool);
  }
  // A release without a press records one as well.
  const int before = doc.UndoIndex();
  // No press comes before this release: the line tool only receives the release.
  c.SelectTool(ToolCode::Line);
  Release(kLeft, {1, 1});
  EXPECT_EQ(doc.UndoIndex(), before + 1);
}

// A plain cursor drag changes no pixels, so the release snapshot in slot 1 equals the base in slot
// 0.
TEST_F(ToolTest, CursorClickAddsASnapshotIdenticalToThePrevious) {
  UseImage(NoiseImage(W, H, 4));
  Drag(ToolCode::Cursor, kLeft, {3, 3}, {{9, 9}}, {9, 9});
  EXPECT_TRUE(SamePixels(*doc.UndoSlot(1), *doc.UndoSlot(0)));
}

// The block covers x 5..14 and y 5..11. The left button fills with ForeColor; the right and middle
// buttons fill with BackColor. The expected pixels are masked to 0x00FFFFFF both inside and
// outside the region, so the fill clears alpha across the whole image.
TEST_F(ToolTest, FillUsesTheButtonsColourAndLeavesAlphaZeroEverywhere) {
  struct Case {
    TMouseButton button;
    TColor32 colour;
  };
  for (const Case& k : std::vector<Case>{{kLeft, colors.ForeColor}, {kRight, colors.BackColor}, {kMiddle, colors.BackColor}}) {
    TBitmap32 image = NoiseImage(W, H, 11);
    image.FillRect(5, 5, 15, 12, 0xFF445566u);
    UseImage(image);
    Drag(ToolCode::Fill, k.button, {7, 7}, {{30, 20}}, {30, 20});  // moves do nothing
    // Slot 1 holds the image from before the fill, because the fill's extra snapshot is taken
    // before it paints.
    EXPECT_TRUE(SamePixels(*doc.UndoSlot(1), image));  // the state before the fill
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool region = x >= 5 && x < 15 && y >= 5 && y < 12;
        const TColor32 want = region ? (k.colour & 0x00FFFFFFu) : (image.Pixel(x, y) & 0x00FFFFFFu);
        ASSERT_EQ(Image().Pixel(x, y), want) << x << "," << y;
      }
  }
  // The busy cursor is switched on and off once per fill, and there are three cases.
  EXPECT_EQ(host.busyOn, 3);
  EXPECT_EQ(host.busyOff, 3);
}

// Pixel (4, 4) has alpha 0, and the pick keeps that alpha. Left sets ForeColor, right sets
// BackColor, middle sets neither. The controller's DrawColor and SecondColor follow, and the
// swatches refresh once on every press, middle included.
TEST_F(ToolTest, EyeDropperPicksWithAlphaByButton) {
  Image().SetPixel(4, 4, 0x00ABCDEFu);
  struct Case {
    TMouseButton button;
    TColor32 fore, back;
  };
  const TColor32 fore = colors.ForeColor, back = colors.BackColor;
  const std::vector<Case> cases = {{kLeft, 0x00ABCDEFu, back}, {kRight, fore, 0x00ABCDEFu}, {kMiddle, fore, back}};
  for (const Case& k : cases) {
    // Restores the starting pair so each case begins from the same colours.
    colors = {fore, back};
    const int refreshes = host.swatchRefreshes;
    c.SelectTool(ToolCode::EyeDropper);
    Press(k.button, {4, 4});
    EXPECT_EQ(colors.ForeColor, k.fore);
    EXPECT_EQ(colors.BackColor, k.back);
    EXPECT_EQ(c.DrawColor, colors.ForeColor);
    EXPECT_EQ(c.SecondColor, colors.BackColor);
    EXPECT_EQ(host.swatchRefreshes, refreshes + 1);
    Release(k.button, {4, 4});
  }
}

// The eyedropper makes the alpha-zero pixel at (0, 0) the fore colour. A rectangle outline in that
// colour is then expected to leave every pixel as it was.
TEST_F(ToolTest, OutlineInAPickedTransparentColourLeavesTheImage) {
  const TBitmap32 noise = NoiseImage(W, H, 12);
  UseImage(noise);
  Image().SetPixel(0, 0, 0x00FF0000u);
  const TBitmap32 image = Image();
  Drag(ToolCode::EyeDropper, kLeft, {0, 0}, {}, {0, 0});
  Drag(ToolCode::Rectangle, kLeft, {3, 3}, {{20, 20}}, {20, 20});
  EXPECT_TRUE(SamePixels(Image(), image));
}

// Row 0 holds ten pixels of 0xFF112233 except x = 5, which has alpha 0x7F. A right-click pick
// stores the exact value and switches to painting. Painting with the right button then replaces
// only exact matches, with BackColor.
TEST_F(ToolTest, ColorReplacerPicksThenReplacesExactMatchesOnly) {
  Image().FillRect(0, 0, 10, 1, 0xFF112233u);
  Image().SetPixel(5, 0, 0x7F112233u);  // differs only in alpha
  Drag(ToolCode::ColorReplacePick, kRight, {2, 0}, {}, {2, 0});
  EXPECT_EQ(c.ReplaceColor, 0xFF112233u);
  EXPECT_EQ(c.CurrentTool, ToolCode::ColorReplacePaint);
  const int before = doc.UndoIndex();
  Press(kRight, {0, 0});
  for (int x = 1; x <= 9; ++x) Move({x, 0});
  Release(kRight, {9, 0});
  // One snapshot comes from the painting press, taken before the change, and one from the release.
  EXPECT_EQ(doc.UndoIndex(), before + 2);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(Image().Pixel(x, 0), x == 5 ? 0x7F112233u : colors.BackColor) << x;
  // Re-selecting returns to picking.
  EXPECT_EQ(c.SelectTool(ToolCode::ColorReplacePick), NotebookChange::Hide);
  EXPECT_EQ(c.CurrentTool, ToolCode::ColorReplacePick);
}

// Column W, row H and points beyond them lie off the image. Fill, eyedropper and replace-paint
// change no pixels there, yet they still record their snapshots. The pick keeps its tool and
// leaves ReplaceColor and both colours alone.
TEST_F(ToolTest, PixelToolsOnColumnWOrRowHChangeNothing) {
  for (TPoint p : std::vector<TPoint>{{W, 3}, {3, H}, {W, H}, {W + 9, -4}}) {
    const TBitmap32 noise = NoiseImage(W, H, 13);
    UseImage(noise);
    const CurrentColors kept = colors;
    struct Case {
      ToolCode tool;
      int snapshots;  // the press's own snapshot is taken even off the image
    };
    for (const Case& k : std::vector<Case>{{ToolCode::Fill, 2}, {ToolCode::EyeDropper, 1}, {ToolCode::ColorReplacePaint, 2}}) {
      const int before = doc.UndoIndex();
      Drag(k.tool, kLeft, p, {}, p);
      EXPECT_TRUE(SamePixels(Image(), noise)) << int(k.tool);
      EXPECT_EQ(doc.UndoIndex() - before, k.snapshots) << int(k.tool);
    }
    // Zeroed so that any pick would show up as a non-zero value.
    c.ReplaceColor = 0;
    Drag(ToolCode::ColorReplacePick, kLeft, p, {}, p);
    EXPECT_EQ(c.CurrentTool, ToolCode::ColorReplacePick);
    EXPECT_EQ(c.ReplaceColor, 0u);
    EXPECT_EQ(colors.ForeColor, kept.ForeColor);
    EXPECT_EQ(colors.BackColor, kept.BackColor);
  }
}

// The spray page is read again on every press. The cases read its fields as intensity, size, shape
// and interval: in {50, 10, 7, 5} they are size 10, intensity 50 and interval 5. The size 7 is
// refused, so the size stays 30. Shapes -1 and 7 both give absRound. The colour here is BackColor
// for the right button and ForeColor for left and middle.
TEST_F(ToolTest, AirbrushTakesTheSprayPageOnEveryPress) {
  struct Case {
    SprayOptions page;
    TMouseButton button;
    int size, intensity, interval;
    TAirBrushShape shape;
    TColor32 colour;
  };
  const std::vector<Case> cases = {
      {{12, 30, -1, 30}, kLeft, 30, 12, 30, absRound, colors.ForeColor},
      {{100, 7, 6, 0}, kRight, 30, 100, 0, absSpray, colors.BackColor},  // size 7 refused
      {{1, 100, 1, 100}, kMiddle, 100, 1, 100, absSquare, colors.ForeColor},
      {{50, 10, 7, 5}, kLeft, 10, 50, 5, absRound, colors.ForeColor},    // no eighth shape
  };
  for (const Case& k : cases) {
    host.spray = k.page;
    Drag(ToolCode::Airbrush, k.button, {20, 15}, {}, {20, 15});
    EXPECT_EQ(air.Size(), k.size);
    EXPECT_EQ(air.Intensity(), k.intensity);
    EXPECT_EQ(air.Interval(), k.interval);
    EXPECT_EQ(air.Shape(), k.shape);
    EXPECT_EQ(air.Color(), WinColor(k.colour));
  }
}

TEST_F(ToolTest, AirbrushStampsOnPressAndThenOncePerInterval) {
  // The first full 10 x 10 stamp covers 100 pixels.
  host.spray = {100, 10, 1, 50};  // full weight, a 10 x 10 square, 50 ms
  c.SelectTool(ToolCode::Airbrush);
  Press(kLeft, {5, 5});  // stamps at once
  // Canvas writes leave alpha 0, so the ink is counted without it.
  const TColor32 ink = colors.ForeColor & 0x00FFFFFFu;
  EXPECT_EQ(test::CountPixels(Image(), ink), 100);
  // now starts at 5000. After +50, a move at exactly the interval does not stamp; after +1 more it
  // does.
  now += 50;
  Move({25, 5});  // 50 ms since the clock started: too soon
  EXPECT_EQ(test::CountPixels(Image(), ink), 100);
  now += 1;
  // The stamp at (25, 5) lies 20 pixels from the first one, so the two do not overlap and the
  // count doubles.
  Move({25, 5});
  EXPECT_EQ(test::CountPixels(Image(), ink), 200);
  // With the clock unchanged, no interval has passed since the last stamp.
  Move({25, 20});  // the interval starts again
  EXPECT_EQ(test::CountPixels(Image(), ink), 200);
  Release(kLeft, {25, 20});
  EXPECT_FALSE(c.Drawing);
}

// Text coverage: a full block two pixels wide per byte, three rows high.
class BlockTextRenderer : public TextRenderer {
 public:
  // A string of n bytes gives 2n x 3 coverage, all 255: "abc" gives 6 x 3 with 18 full pixels.
  TextCoverage Render(const TFont&, std::string_view utf8) override {
    TextCoverage cov;
    cov.Width = 2 * static_cast<int>(utf8.size());
    cov.Height = 3;
    cov.Alpha.assign(static_cast<std::size_t>(cov.Width) * cov.Height, 255);
    return cov;
  }
};

class TextToolTest : public ToolTest {
 protected:
  // Installs the renderer for each test, and the destructor removes it again, so the renderer is
  // not left in use after the fixture that owns it is destroyed.
  TextToolTest() { SetTextRenderer(&renderer); }
  ~TextToolTest() override { SetTextRenderer(nullptr); }
  BlockTextRenderer renderer;
};

TEST_F(TextToolTest, ConfirmedTextIsDrawnInTheDialogsFontAtThePressAndRecorded) {
  TFont font;
  font.Name = "Serif";
  font.Color = RGB(0, 0, 255);
  host.text = TextEntry{font, "abc"};
  // Six-wide text starting at x = W - 4 = 36 would reach x = 41. Only x 36..39 fit, which leaves 4
  // x 3 = 12 pixels.
  Drag(ToolCode::Text, kLeft, {W - 4, 2}, {}, {W - 4, 2});
  EXPECT_EQ(Image().Font(), font);
  EXPECT_EQ(test::CountPixels(Image(), 0x000000FFu), 4 * 3);  // cut at the right edge
  EXPECT_EQ(Image().Pixel(W - 4, 2), 0x000000FFu);
  // The pixel left of the press stays white, so the text starts exactly at the press point.
  EXPECT_EQ(Image().Pixel(W - 5, 2), 0xFFFFFFFFu);
  // The newest undo slot matches the image, so the text was recorded in the release snapshot.
  EXPECT_TRUE(SamePixels(*doc.UndoSlot(doc.UndoIndex()), Image()));
}

// Empty text takes the font but draws nothing, and a cancelled dialog (reset) draws nothing. The
// right and middle buttons never open the dialog, which is why textRequests is 2. The font stays
// "Mono" throughout.
TEST_F(TextToolTest, CancelledEmptyOrNotLeftButtonDrawsNothing) {
  TFont font;
  font.Name = "Mono";
  host.text = TextEntry{font, ""};
  Drag(ToolCode::Text, kLeft, {3, 3}, {}, {3, 3});
  EXPECT_EQ(Image().Font(), font);  // the font is taken even without text
  host.text.reset();
  Drag(ToolCode::Text, kLeft, {3, 3}, {}, {3, 3});
  host.text = TextEntry{TFont{}, "abc"};
  Drag(ToolCode::Text, kRight, {3, 3}, {}, {3, 3});
  Drag(ToolCode::Text, kMiddle, {3, 3}, {}, {3, 3});
  EXPECT_EQ(host.textRequests, 2);
  EXPECT_EQ(test::CountPixels(Image(), 0xFFFFFFFFu), W * H);
  EXPECT_EQ(Image().Font(), font);
}

}  // namespace
}  // namespace korvel
