/*
 * Tests the clipboard helpers. CopyImageBitmap and CopyAreaBitmap build TBitmap copies of a 32-bit
 * image or of a rectangle within it, and PasteIntoDocument replaces the document's image from a
 * TBitmap. Every paste pushes one undo snapshot and sets Modified, whether or not a picture came
 * with it, so Undo restores the earlier image, size included. Each test first prepares a Document
 * with ResetImage and SetUndoBase, which puts the history at index 0.
 */
#include "core/app/clipboard_commands.h"

#include <gtest/gtest.h>

#include "tests/support/image_util.h"

namespace korvel {
namespace {

TEST(ClipboardCommands, CopyThenPasteGivesBackTheSameImage) {
  Document doc;
  doc.ResetImage(5, 4, 0);
  doc.Image().Assign(test::NoiseImage(5, 4));
  // The base marks index 0, so one paste should move it to 1.
  doc.SetUndoBase(doc.Image());
  const TBitmap clip = CopyImageBitmap(doc.Image());
  EXPECT_EQ(clip.PixelFormat(), TPixelFormat::pf32bit);
  doc.Image().Clear(0);
  PasteIntoDocument(doc, &clip);
  EXPECT_TRUE(test::SamePixels(doc.Image(), test::NoiseImage(5, 4)));  // alpha bytes included
  EXPECT_EQ(doc.UndoIndex(), 1);
  EXPECT_TRUE(doc.Modified);
}

TEST(ClipboardCommands, CopyAreaHoldsTheRectanglesPixels) {
  TBitmap32 image = test::NoiseImage(6, 5);
  // TRect{1,2,4,5} excludes its right and bottom edges: 4 - 1 = 3 columns and 5 - 2 = 3 rows,
  // starting at image (1,2).
  const TBitmap area = CopyAreaBitmap(image, TRect{1, 2, 4, 5});
  ASSERT_EQ(area.Width(), 3);
  ASSERT_EQ(area.Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(area.Pixel32(x, y), image.Pixel(x + 1, y + 2));
}

TEST(ClipboardCommands, PastingAnotherSizeAndUndoingRestoresTheOldImage) {
  Document doc;
  doc.ResetImage(4, 4, 0xFF112233u);
  doc.SetUndoBase(doc.Image());
  TBitmap picture(TPixelFormat::pf24bit);
  picture.SetSize(7, 2);
  PasteIntoDocument(doc, &picture);
  EXPECT_EQ(doc.Image().Width(), 7);
  EXPECT_EQ(doc.Image().Pixel(0, 0), 0xFF000000u);  // 24-bit: alpha 255
  doc.Undo();
  EXPECT_EQ(doc.Image().Width(), 4);
  EXPECT_EQ(doc.Image().Pixel(3, 3), 0xFF112233u);
}

TEST(ClipboardCommands, PasteWithoutAPictureStillPushesASnapshot) {
  Document doc;
  doc.ResetImage(2, 2, 7);
  doc.SetUndoBase(doc.Image());
  TBitmap empty;
  PasteIntoDocument(doc, &empty);
  // Neither an empty bitmap nor a null pointer changes the pixels, but each adds a snapshot,
  // giving index 2.
  PasteIntoDocument(doc, nullptr);
  EXPECT_EQ(doc.UndoIndex(), 2);
  EXPECT_EQ(doc.Image().Pixel(1, 1), 7u);
  EXPECT_TRUE(doc.Modified);
}

}  // namespace
}  // namespace korvel
