/*
 * Tests how an effect dialog's result is written back into the document: the pixel values and
 * alpha, the undo step and Modified flag, the refusal of a result of the wrong size, and the
 * copying of a convolution preview. The fixture fills a 6 by 4 document with noise, records it as
 * the undo base with Modified cleared, and keeps a copy to compare against. WorkCopy builds the
 * bitmap a dialog starts from, in a given pixel format.
 */
#include "core/effects/apply_result.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/effects/convolve.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

class ApplyResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.ResetUndo();
    doc.ResetImage(6, 4, 0);
    const TBitmap32 noise = test::NoiseImage(6, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) doc.Image().SetPixel(x, y, noise.Pixel(x, y));
    doc.SetUndoBase(doc.Image());
    doc.Modified = false;
    original = doc.Image();
  }

  // The dialog's working copy as it opens.
  TBitmap WorkCopy(TPixelFormat format) const {
    TBitmap copy;
    original.AssignTo(copy);
    copy.SetPixelFormat(format);
    return copy;
  }

  Document doc;
  TBitmap32 original;
};

TEST_F(ApplyResultTest, TwentyFourBitDialogsWriteAlphaZero) {
  for (TEffectDialog dialog : {TEffectDialog::RGB, TEffectDialog::Contrast, TEffectDialog::Buttonize}) {
    // SetUp runs again so each dialog starts from a fresh document with undo index 0.
    SetUp();
    ApplyEffectResult(doc, WorkCopy(TPixelFormat::pf24bit), dialog);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) ASSERT_EQ(doc.Image().Pixel(x, y), original.Pixel(x, y) & 0x00FFFFFFu);
    EXPECT_EQ(doc.UndoIndex(), 1);
    EXPECT_TRUE(doc.Modified);
  }
}

TEST_F(ApplyResultTest, DarknessWritesOpaquePixels) {
  ApplyEffectResult(doc, WorkCopy(TPixelFormat::pf24bit), TEffectDialog::Darkness);
  // Darkness instead stores alpha FFh, so no pixel ends up as 0.
  EXPECT_EQ(doc.Image().Pixel(2, 3), original.Pixel(2, 3) | 0xFF000000u);
  EXPECT_EQ(test::CountPixels(doc.Image(), 0), 0);
  // Reading outside the image still gives the document's outer colour.
  EXPECT_EQ(doc.Image().PixelS(6, 0), Document::kOuterColor);
  EXPECT_EQ(doc.UndoIndex(), 1);
}

TEST_F(ApplyResultTest, UntouchedColorRotationKeepsEveryByte) {
  // From a 32-bit copy, ColorRotation keeps alpha too, so the image matches byte for byte.
  ApplyEffectResult(doc, WorkCopy(TPixelFormat::pf32bit), TEffectDialog::ColorRotation);
  EXPECT_TRUE(test::SamePixels(doc.Image(), original));
  EXPECT_EQ(doc.UndoIndex(), 1);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(ApplyResultTest, AResultOfAnotherSizeChangesNothing) {
  TBitmap wrong(TPixelFormat::pf24bit);
  wrong.SetSize(3, 3);
  // A 3 by 3 result against the 6 by 4 document throws std::invalid_argument before anything is
  // written, so the image, the undo index and Modified all stay as they were.
  EXPECT_THROW(ApplyEffectResult(doc, wrong, TEffectDialog::RGB), std::invalid_argument);
  EXPECT_TRUE(test::SamePixels(doc.Image(), original));
  EXPECT_EQ(doc.UndoIndex(), 0);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(ApplyResultTest, ConvolutionPreviewIsCopiedWhole) {
  TBitmap32 preview(6, 4);  // made elsewhere, with other display settings
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) preview.SetPixel(x, y, original.Pixel(x, y));
  TConvolutionWeights identity{};
  // Weight 12 is the centre of the 25 weights, which makes an identity kernel that leaves the
  // preview's pixels as they are.
  identity[12] = 1;
  Convolve5x5(identity, 1, preview);
  ApplyConvolutionResult(doc, preview);
  EXPECT_TRUE(test::SamePixels(doc.Image(), preview));
  EXPECT_EQ(doc.Image().PixelS(-1, -1), Document::kOuterColor);
  EXPECT_EQ(doc.UndoIndex(), 1);
}

}  // namespace
}  // namespace korvel
