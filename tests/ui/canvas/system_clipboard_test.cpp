/*
 * Checks MakeImageMimeData and ReadImageMimeData on both sides of the clipboard. A picture written
 * by this code comes back with all four bytes of each pixel, while the PNG offered to other
 * programs is opaque. Images from elsewhere come back as 24-bit with a zero alpha byte.
 * ClipboardPicture tells "no picture" (text) apart from "unreadable" (broken private data, or a
 * side over kMaxImageSide).
 */
#include "ui/canvas/system_clipboard.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMimeData>
#include <memory>

#include "core/platform/bitmap32.h"

namespace korvel {
namespace {

TBitmap Sample() {
  TBitmap b(TPixelFormat::pf32bit);
  b.SetSize(3, 2);
  // The alpha bytes 00, 80, FF and 01 make the round trip check alpha, not just colour.
  const TColor32 px[6] = {0x00112233u, 0x80445566u, 0xFF778899u, 0x01020304u, 0x00000000u, 0xFFFFFFFFu};
  std::memcpy(b.ScanLine(0), px, sizeof px);
  return b;
}

TEST(SystemClipboard, OurOwnPasteGetsAllFourBytesBack) {
  std::unique_ptr<QMimeData> data(MakeImageMimeData(Sample()));
  ASSERT_FALSE(data->formats().isEmpty());
  EXPECT_EQ(data->formats().first(), "image/png");  // other programs read the first type
  const ClipboardPicture read = ReadImageMimeData(data.get());
  ASSERT_TRUE(read.picture);
  EXPECT_EQ(read.picture->PixelFormat(), TPixelFormat::pf32bit);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(read.picture->Pixel32(x, y), Sample().Pixel32(x, y));
}

TEST(SystemClipboard, OtherProgramsSeeAnOpaqueImage) {
  std::unique_ptr<QMimeData> data(MakeImageMimeData(Sample()));
  QImage png;
  ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
  // Pixel 0 has alpha 00 in Sample, yet the PNG gives FF with the colour kept.
  EXPECT_EQ(png.pixel(0, 0), 0xFF112233u);
  // Pixel (1, 1) is the all-zero entry, which the PNG shows as opaque black.
  EXPECT_EQ(png.pixel(1, 1), 0xFF000000u);
}

TEST(SystemClipboard, ForeignImagesArriveAsTwentyFourBitsAndTextAsNothing) {
  QMimeData foreign;
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, 0x20FF0000u);
  image.setPixel(1, 0, 0xFF00FF00u);
  foreign.setImageData(image);
  const ClipboardPicture read = ReadImageMimeData(&foreign);
  ASSERT_TRUE(read.picture);
  EXPECT_EQ(read.picture->PixelFormat(), TPixelFormat::pf24bit);
  // The green pixel comes back in 24-bit form with its alpha byte at zero. The alpha 20 of pixel 0
  // is not carried over.
  EXPECT_EQ(read.picture->Pixel32(1, 0), 0x0000FF00u);

  QMimeData text;
  text.setText("hello");
  // Text is neither a picture nor an unreadable one.
  const ClipboardPicture none = ReadImageMimeData(&text);
  EXPECT_FALSE(none.picture);
  EXPECT_FALSE(none.unreadable);

  QMimeData broken;
  // Bytes under the private type that the reader cannot turn into a picture set unreadable
  // instead.
  broken.setData(kPrivateImageMime, QByteArray("\x05\x00\x00\x00\xff\xff\xff\x7f", 8));
  const ClipboardPicture bad = ReadImageMimeData(&broken);
  EXPECT_FALSE(bad.picture);
  EXPECT_TRUE(bad.unreadable);

  // Wider than any image may be: a picture that cannot be read, not an error of its own.
  QMimeData huge;
  huge.setImageData(QImage(kMaxImageSide + 1, 1, QImage::Format_RGB32));
  const ClipboardPicture tooBig = ReadImageMimeData(&huge);
  EXPECT_FALSE(tooBig.picture);
  EXPECT_TRUE(tooBig.unreadable);
}

}  // namespace
}  // namespace korvel
