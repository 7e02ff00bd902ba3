/*
 * Tests Document's image and undo history. The history is a ring of 26 snapshots, slots 0 to 25.
 * SetUndoBase fills slot 0, and each PushUndo after a change stores the image in the next slot.
 * Once slot 25 is used, a further push shifts every slot down one and drops the oldest. Undo and
 * Redo step the index and copy that slot back into the image, leaving Modified alone. ResetImage
 * checks the size before replacing anything.
 */
#include "core/app/document.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::SamePixels;

// A document as start-up leaves it: white 640 x 480 as the history's base.
class DocumentTest : public ::testing::Test {
 protected:
  // Every test starts from the white 640 x 480 document, with the history at slot 0.
  void SetUp() override { StartFresh(640, 480); }

  // Modified and the history are cleared before the new image becomes the base. A test can
  // therefore switch to a 4 x 4 image and still start at index 0.
  void StartFresh(int w, int h) {
    doc.Modified = false;
    doc.ResetUndo();
    doc.ResetImage(w, h, 0xFFFFFFFF);
    doc.SetUndoBase(doc.Image());
  }

  // A stroke: a change to the image, then the release's push. Stroke n
  // leaves pixel (0, 0) at n.
  void Stroke(int n) {
    doc.Image().SetPixel(0, 0, static_cast<TColor32>(n));
    // The snapshot is taken after the change, so slot n holds the result of stroke n.
    doc.PushUndo();
  }
  TColor32 Shown() const { return doc.Image().Pixel(0, 0); }

  Document doc;
};

TEST_F(DocumentTest, StartUpImageAndDisplaySettings) {
  EXPECT_EQ(doc.Image().Width(), 640);
  EXPECT_EQ(doc.Image().Height(), 480);
  // Reading outside the image returns the outer colour 7FFFFFFF instead of failing.
  EXPECT_EQ(doc.Image().PixelS(-1, 0), 0x7FFFFFFFu);
  EXPECT_EQ(doc.Image().StretchFilter(), TStretchFilter::sfDraft);
  EXPECT_EQ(doc.UndoIndex(), 0);
  // The slots run from 0 to 25, 26 in all.
  EXPECT_EQ(doc.UndoLastSlot(), 25);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(DocumentTest, OneStrokeThenUndoGivesBackTheWhiteImageAndASecondUndoChangesNothing) {
  Stroke(1);
  EXPECT_TRUE(doc.Modified);
  doc.Undo();
  EXPECT_EQ(Shown(), 0xFFFFFFFFu);
  doc.Image().SetPixel(5, 5, 1);  // an undo at slot 0 copies the base again
  doc.Undo();
  EXPECT_EQ(doc.UndoIndex(), 0);
  EXPECT_EQ(doc.Image().Pixel(5, 5), 0xFFFFFFFFu);
}

TEST_F(DocumentTest, TwentyFiveStrokesFillTheRingWithoutShifting) {
  StartFresh(4, 4);
  for (int n = 1; n <= 25; ++n) Stroke(n);
  EXPECT_EQ(doc.UndoIndex(), 25);
  EXPECT_EQ(doc.UndoSlot(0)->Pixel(0, 0), 0xFFFFFFFFu);
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(doc.UndoSlot(i)->Pixel(0, 0), static_cast<TColor32>(i));
  Stroke(26);  // the 26th shifts
  // Slot 0 now holds stroke 1, and the start-up white is gone.
  EXPECT_EQ(doc.UndoSlot(0)->Pixel(0, 0), 1u);
  EXPECT_EQ(doc.UndoSlot(25)->Pixel(0, 0), 26u);
}

TEST_F(DocumentTest, ThirtyStrokesKeepTheLastTwentySix) {
  StartFresh(4, 4);
  for (int n = 1; n <= 30; ++n) Stroke(n);
  EXPECT_EQ(doc.UndoIndex(), 25);
  // Thirty strokes cause five shifts, so slot i holds stroke i + 5: slot 0 holds stroke 5 and slot
  // 25 holds stroke 30.
  for (int i = 0; i <= 25; ++i) EXPECT_EQ(doc.UndoSlot(i)->Pixel(0, 0), static_cast<TColor32>(i + 5)) << i;
  for (int k = 0; k < 25; ++k) doc.Undo();
  EXPECT_EQ(Shown(), 5u);  // the state after the fifth stroke
  doc.Undo();
  EXPECT_EQ(Shown(), 5u);
  EXPECT_EQ(doc.UndoIndex(), 0);
}

TEST_F(DocumentTest, RedoAfterUndoAndANewStrokeShowsTheOlderBranch) {
  StartFresh(4, 4);
  Stroke(1);
  Stroke(2);
  Stroke(3);
  doc.Undo();  // shows 2, index 2
  doc.Undo();  // shows 1, index 1
  Stroke(7);   // into slot 2; slot 3 still holds 3
  // The push of 7 did not clear slot 3, so Redo reaches the snapshot from the abandoned branch.
  doc.Redo();
  EXPECT_EQ(doc.UndoIndex(), 3);
  EXPECT_EQ(Shown(), 3u);
}

TEST_F(DocumentTest, RedoAtTheNewestStateChangesNothing) {
  StartFresh(4, 4);
  Stroke(1);
  doc.Image().SetPixel(1, 1, 42);  // not pushed: the image must stay as it is
  doc.Redo();
  EXPECT_EQ(doc.UndoIndex(), 1);
  EXPECT_EQ(doc.Image().Pixel(1, 1), 42u);
  for (int n = 2; n <= 30; ++n) Stroke(n);
  doc.Redo();  // full ring: index stays 25, slot 25 is shown again
  EXPECT_EQ(doc.UndoIndex(), 25);
  EXPECT_EQ(Shown(), 30u);
}

TEST_F(DocumentTest, UndoAndRedoLeaveModifiedAlone) {
  Stroke(1);
  doc.Modified = false;
  doc.Undo();
  doc.Redo();
  EXPECT_FALSE(doc.Modified);
}

TEST_F(DocumentTest, ANewBaseStartsTheHistoryAfresh) {
  Stroke(1);
  Stroke(2);
  TBitmap32 opened = test::NoiseImage(3, 2);
  doc.Image().Assign(opened);
  doc.SetUndoBase(doc.Image());
  doc.Undo();
  EXPECT_TRUE(SamePixels(doc.Image(), opened));
  EXPECT_EQ(doc.UndoIndex(), 0);
}

TEST_F(DocumentTest, SnapshotsRestoreAllFourBytesAndSizeChanges) {
  TBitmap32 before = test::NoiseImage(640, 480, 3);
  doc.Image().Assign(before);
  doc.PushUndo();
  doc.Image().Rotate90();
  doc.PushUndo();
  doc.Undo();
  EXPECT_TRUE(SamePixels(doc.Image(), before));
  doc.Redo();
  EXPECT_EQ(doc.Image().Width(), 480);
}

TEST_F(DocumentTest, ResetImageRefusesBadSizesAndKeepsTheImage) {
  struct ScaleSpy : DocumentView {
    int resets = 0;
    void ResetScale() override { ++resets; }
  } view;
  doc.SetView(&view);
  doc.Image().SetPixel(3, 3, 9);
  // Zero and negative sizes throw, as do 2^20 x 2^20, which is 2^40 pixels, and 2^30 x 1, which is
  // 2^32 bytes at four bytes per pixel.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 10}, {10, 0}, {-5, 5}, {1 << 20, 1 << 20}, {1 << 30, 1}}) {
    EXPECT_ANY_THROW(doc.ResetImage(w, h, 0)) << w << " x " << h;
    EXPECT_EQ(doc.Image().Width(), 640);
    EXPECT_EQ(doc.Image().Pixel(3, 3), 9u);
  }
  // A refused size never reaches the view; the valid 1 x 1 reset calls ResetScale exactly once.
  EXPECT_EQ(view.resets, 0);
  doc.ResetImage(1, 1, 0x11223344u);
  EXPECT_EQ(doc.Image().Pixel(0, 0), 0x11223344u);
  EXPECT_EQ(view.resets, 1);
  EXPECT_EQ(doc.Image().OuterColor(), 0x7FFFFFFFu);
}

}  // namespace
}  // namespace korvel
