/*
 * Moves pictures between TBitmap and the system clipboard. Writing packs one picture three ways
 * into a new QMimeData: a PNG and Qt's standard image data, both forced opaque, and a private raw
 * copy that keeps every byte. Reading tries the private copy first and falls back to any standard
 * image, which arrives as 24-bit with its alpha dropped. The result tells apart no picture at all
 * from a picture that could not be read.
 */
#include "ui/canvas/system_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstring>

#include "core/platform/bitmap32.h"

namespace korvel {

namespace {

// Private layout: width and height as 32-bit little-endian, then the pixels.
QByteArray EncodePrivate(const TBitmap& p) {
  QByteArray bytes;
  const std::uint32_t w = static_cast<std::uint32_t>(p.Width()), h = static_cast<std::uint32_t>(p.Height());
  bytes.append(reinterpret_cast<const char*>(&w), 4);
  bytes.append(reinterpret_cast<const char*>(&h), 4);
  // Whole rows of Stride bytes follow the header, but the reader expects exactly 4 bytes per
  // pixel; a 3 x 2 picture gives 8 + 24 = 32 bytes.
  for (int y = 0; y < p.Height(); ++y) bytes.append(reinterpret_cast<const char*>(p.ScanLine(y)), p.Stride());
  return bytes;
}

std::optional<TBitmap> DecodePrivate(const QByteArray& bytes) {
  if (bytes.size() < 8) return std::nullopt;
  std::uint32_t w = 0, h = 0;
  std::memcpy(&w, bytes.constData(), 4);
  std::memcpy(&h, bytes.constData() + 4, 4);
  // Bounding each side first keeps the size product below in range, and 4LL keeps that multiply in
  // 64 bits.
  if (w > static_cast<std::uint32_t>(kMaxImageSide) || h > static_cast<std::uint32_t>(kMaxImageSide)) return std::nullopt;
  // Any size other than the exact one rejects the data; a 0 x 0 header with nothing after it
  // passes and gives an empty bitmap.
  if (static_cast<long long>(bytes.size()) != 8 + 4LL * w * h) return std::nullopt;
  TBitmap out(TPixelFormat::pf32bit);
  out.SetSize(static_cast<int>(w), static_cast<int>(h));
  for (int y = 0; y < out.Height(); ++y)
    std::memcpy(out.ScanLine(y), bytes.constData() + 8 + static_cast<qsizetype>(y) * out.Stride(), out.Stride());
  return out;
}

QImage OpaqueImage(const TBitmap& p) {
  QImage image(p.Width(), p.Height(), QImage::Format_RGB32);
  for (int y = 0; y < p.Height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Alpha is forced to FF so other programs get the picture as it looks on screen.
    for (int x = 0; x < p.Width(); ++x) row[x] = 0xFF000000u | p.Pixel32(x, y);
  }
  return image;
}

}  // namespace

QMimeData* MakeImageMimeData(const TBitmap& picture32) {
  auto* data = new QMimeData;
  const QImage opaque = OpaqueImage(picture32);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  opaque.save(&buffer, "PNG");
  data->setData("image/png", png);
  data->setImageData(opaque);  // the other standard image types
  data->setData(kPrivateImageMime, EncodePrivate(picture32));
  return data;
}

ClipboardPicture ReadImageMimeData(const QMimeData* data) {
  ClipboardPicture result;
  if (!data) return result;
  // A private copy that fails to decode falls through to the standard image, if there is one.
  if (data->hasFormat(kPrivateImageMime)) {
    result.picture = DecodePrivate(data->data(kPrivateImageMime));
    if (result.picture) return result;
  }
  if (!data->hasImage()) {
    // With no standard image, the content is unreadable only when the private type was offered and
    // failed.
    result.unreadable = data->hasFormat(kPrivateImageMime);
    return result;
  }
  const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
  // A picture beyond the image size limits is one we cannot read either.
  if (image.isNull() || image.width() > kMaxImageSide || image.height() > kMaxImageSide ||
      static_cast<long long>(image.width()) * image.height() > kMaxImagePixels) {
    result.unreadable = true;
    return result;
  }
  TBitmap out(TPixelFormat::pf24bit);
  out.SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint8_t* row = out.ScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      row[3 * x] = static_cast<std::uint8_t>(qBlue(in[x]));
      row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(in[x]));
      row[3 * x + 2] = static_cast<std::uint8_t>(qRed(in[x]));
    }
  }
  result.picture = std::move(out);
  return result;
}

void PutPictureOnClipboard(const TBitmap& picture32) {
  QGuiApplication::clipboard()->setMimeData(MakeImageMimeData(picture32));
}

ClipboardPicture PictureFromClipboard() { return ReadImageMimeData(QGuiApplication::clipboard()->mimeData()); }

}  // namespace korvel
