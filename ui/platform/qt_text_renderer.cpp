/*
 * Draws a UTF-8 string in the given font into an 8-bit alpha image sized by the font metrics and
 * capped at kMaxImageSide on each side. It returns the image's coverage as Width x Height bytes,
 * row by row.
 */
#include "ui/platform/qt_text_renderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "core/platform/bitmap32.h"

namespace korvel {

QFont ToQFont(const TFont& font) {
  QFont q(QString::fromStdString(font.Name));
  // Sizes are kept to 1..1000 points, e.g. 0 becomes 1.
  q.setPointSize(std::clamp(font.Size, 1, 1000));
  q.setBold(font.Bold);
  q.setItalic(font.Italic);
  q.setUnderline(font.Underline);
  q.setStrikeOut(font.StrikeOut);
  return q;
}

TextCoverage QtTextRenderer::Render(const TFont& font, std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // Control characters are drawn as they are, never interpreted as layout.
  QImage probe(1, 1, QImage::Format_Alpha8);
  const QFont qfont = ToQFont(font);
  const QFontMetrics metrics(qfont, &probe);
  TextCoverage cov;
  cov.Width = std::min(metrics.horizontalAdvance(text), kMaxImageSide);
  cov.Height = std::min(metrics.height(), kMaxImageSide);
  // An empty string has zero advance and gives empty coverage.
  if (cov.Width <= 0 || cov.Height <= 0) return {};
  QImage image(cov.Width, cov.Height, QImage::Format_Alpha8);
  image.fill(0);
  {
    QPainter painter(&image);
    painter.setFont(qfont);
    painter.setPen(Qt::black);
    // Putting the baseline at the ascent places the top of the line on row 0.
    painter.drawText(0, metrics.ascent(), text);
  }
  cov.Alpha.resize(static_cast<std::size_t>(cov.Width) * cov.Height);
  // Scanlines can be padded to four bytes, so rows are copied one at a time; byte (x, y) lands at
  // y * Width + x.
  for (int y = 0; y < cov.Height; ++y) {
    const uchar* row = image.constScanLine(y);
    std::copy(row, row + cov.Width, cov.Alpha.begin() + static_cast<std::ptrdiff_t>(y) * cov.Width);
  }
  return cov;
}

}  // namespace korvel
