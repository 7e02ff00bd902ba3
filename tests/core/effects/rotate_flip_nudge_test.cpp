/*
 * Tests the document-level geometry commands (quarter and half turns, mirror flips, one-pixel
 * nudges and bit inversion) on tiny images whose pixels are named by letters. The fixture loads a
 * grid as the document image with a fresh undo history, so every test starts at undo index 0 and
 * unmodified. Each test then runs commands and compares the whole image row by row, including its
 * shape. It also checks that each command pushes exactly one undo step and marks the document
 * modified, even when the image is empty or the command leaves the pixels unchanged.
 */
#include "core/effects/rotate_flip_nudge.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/image_util.h"

namespace korvel {
namespace {

using Grid = std::vector<std::vector<TColor32>>;

// A document whose image holds the given rows (pixel values as letters).
class GeometryTest : public ::testing::Test {
 protected:
  // Undo is reset before the image is resized, and the filled image becomes the undo base with
  // Modified cleared, so later UndoIndex checks count only the commands a test runs. rows must be
  // non-empty, since rows[0] gives the width, and every row must be at least that long.
  void Load(const Grid& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    doc.ResetUndo();
    doc.ResetImage(w, h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) doc.Image().SetPixel(x, y, rows[y][x]);
    doc.SetUndoBase(doc.Image());
    doc.Modified = false;
  }

  // Returns the image row-major with one inner vector per row, so a grid comparison also checks
  // height and width; a 2 x 3 image turned a quarter must come back as three rows of two.
  Grid Shown() const {
    Grid rows(doc.Image().Height());
    for (int y = 0; y < doc.Image().Height(); ++y)
      for (int x = 0; x < doc.Image().Width(); ++x) rows[y].push_back(doc.Image().Pixel(x, y));
    return rows;
  }

  Document doc;
};

// Six distinct values whose top bytes differ, so any pixel moved to the wrong place, or any change
// to a pixel's top byte, shows up in the grid comparison.
constexpr TColor32 a = 0xFF0000A1, b = 0x000000B2, c = 0x800000C3, d = 0xFF0000D4, e = 0x100000E5, f = 0xFF0000F6;
constexpr TColor32 z = 0x00ABCDEF;  // a transparent background colour

// Trace for the quarter turn: the left column read bottom to top (d, a) becomes the first row. 270
// undoes it, and a second 270 makes the first row the old right column read top to bottom (c, f).
TEST_F(GeometryTest, RotationsTurnTheImageAndPushOnce) {
  Load({{a, b, c}, {d, e, f}});
  RotateDocument90(doc);
  EXPECT_EQ(Shown(), (Grid{{d, a}, {e, b}, {f, c}}));
  EXPECT_EQ(doc.UndoIndex(), 1);
  EXPECT_TRUE(doc.Modified);
  RotateDocument270(doc);
  EXPECT_EQ(Shown(), (Grid{{a, b, c}, {d, e, f}}));
  RotateDocument270(doc);
  EXPECT_EQ(Shown(), (Grid{{c, f}, {b, e}, {a, d}}));
  // Reloading resets the undo history, so the two half turns below leave UndoIndex at 2.
  Load({{a, b, c}, {d, e, f}});
  RotateDocument180(doc);
  EXPECT_EQ(Shown(), (Grid{{f, e, d}, {c, b, a}}));
  RotateDocument180(doc);
  EXPECT_EQ(Shown(), (Grid{{a, b, c}, {d, e, f}}));
  EXPECT_EQ(doc.UndoIndex(), 2);
  EXPECT_EQ(doc.Image().PixelS(-1, 0), Document::kOuterColor);  // display settings kept
}

TEST_F(GeometryTest, FlipsMirrorAndStillPushOnThinImages) {
  Load({{a, b, c}, {d, e, f}});
  FlipDocumentHorizontal(doc);
  EXPECT_EQ(Shown(), (Grid{{c, b, a}, {f, e, d}}));
  FlipDocumentVertical(doc);
  EXPECT_EQ(Shown(), (Grid{{f, e, d}, {c, b, a}}));
  // A one-column image mirrors onto itself, yet the flip still counts as one undo step.
  Load({{a}, {b}});
  FlipDocumentHorizontal(doc);
  EXPECT_EQ(Shown(), (Grid{{a}, {b}}));
  EXPECT_EQ(doc.UndoIndex(), 1);
}

// A nudge moves every pixel one step. The row or column pushed over the edge is dropped, and the
// vacated side is filled with the given colour rather than wrapped around.
TEST_F(GeometryTest, NudgesShiftWithoutWrapAndFillWithTheBackColour) {
  struct Case {
    TNudgeDirection dir;
    Grid expected;
  } cases[] = {
      {TNudgeDirection::Right, {{z, a, b}, {z, d, e}}},
      {TNudgeDirection::Left, {{b, c, z}, {e, f, z}}},
      {TNudgeDirection::Up, {{d, e, f}, {z, z, z}}},
      {TNudgeDirection::Down, {{z, z, z}, {a, b, c}}},
  };
  for (const Case& cs : cases) {
    Load({{a, b, c}, {d, e, f}});
    NudgeDocument(doc, cs.dir, z);
    // The direction's number is printed so a failure names its case.
    EXPECT_EQ(Shown(), cs.expected) << static_cast<int>(cs.dir);
    EXPECT_EQ(doc.UndoIndex(), 1);
    doc.Undo();  // gives back the lost edge too
    EXPECT_EQ(Shown(), (Grid{{a, b, c}, {d, e, f}}));
  }
}

// When the image is one pixel across in the nudge direction, its only row or column leaves the
// image, so every pixel becomes the fill colour.
TEST_F(GeometryTest, NudgeAcrossAOnePixelSideFillsEverything) {
  Load({{a, b, c}});
  NudgeDocument(doc, TNudgeDirection::Down, z);
  EXPECT_EQ(Shown(), (Grid{{z, z, z}}));
  Load({{a}, {b}});
  NudgeDocument(doc, TNudgeDirection::Left, z);
  EXPECT_EQ(Shown(), (Grid{{z}, {z}}));
}

// The image is sized directly because Load reads rows[0] and cannot describe a 0 x 0 image.
TEST_F(GeometryTest, AnEmptyImageStaysEmptyButEveryCommandPushes) {
  doc.ResetUndo();
  doc.Image().SetSize(0, 0);
  doc.SetUndoBase(doc.Image());
  RotateDocument90(doc);
  RotateDocument180(doc);
  RotateDocument270(doc);
  FlipDocumentHorizontal(doc);
  FlipDocumentVertical(doc);
  NudgeDocument(doc, TNudgeDirection::Down, z);
  NudgeDocument(doc, TNudgeDirection::Left, z);
  InvertDocument(doc);
  EXPECT_TRUE(doc.Image().Empty());
  // One step for each of the eight commands above, although none changed any pixel.
  EXPECT_EQ(doc.UndoIndex(), 8);
  EXPECT_TRUE(doc.Modified);
}

// Inversion complements all 32 bits, top byte included: 0xFFFFFFFF becomes 0 and a becomes ~a.
// Undo restores the original.
TEST_F(GeometryTest, InvertFlipsAllBitsAndPushes) {
  Load({{0xFFFFFFFF, a}});
  InvertDocument(doc);
  EXPECT_EQ(Shown(), (Grid{{0u, ~a}}));
  EXPECT_EQ(doc.UndoIndex(), 1);
  doc.Undo();
  EXPECT_EQ(Shown(), (Grid{{0xFFFFFFFF, a}}));
}

}  // namespace
}  // namespace korvel
