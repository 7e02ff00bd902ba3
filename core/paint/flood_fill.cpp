#include "core/paint/flood_fill.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace korvel {

namespace {

// One span still to be examined: row y, starting at column x.
struct Seed {
  int x;
  int y;
};

class SpanFiller {
 public:
  SpanFiller(TBitmap& image, TColor fill, TColor reference)
      : image_(image),
        width_(image.Width()),
        height_(image.Height()),
        fill_{GetBValue(fill), GetGValue(fill), GetRValue(fill)},
        ref_{GetBValue(reference), GetGValue(reference), GetRValue(reference)} {}

  bool Matches(int x, int y) const {
    const std::uint8_t* p = image_.ScanLine(y) + 3 * static_cast<std::ptrdiff_t>(x);
    return p[0] == ref_[0] && p[1] == ref_[1] && p[2] == ref_[2];
  }

  void Push(int x, int y) { stack_.push_back({x, y}); }

  void Run() {
    while (!stack_.empty()) {
      const Seed s = stack_.back();
      stack_.pop_back();
      if (!Matches(s.x, s.y)) continue;  // painted since it was pushed
      std::uint8_t* row = image_.ScanLine(s.y);
      int left = s.x;
      while (left > 0 && Same(row, left - 1)) --left;
      int right = s.x + 1;
      while (right < width_ && Same(row, right)) ++right;
      for (int x = left; x < right; ++x) Paint(row, x);
      if (s.y > 0) PushRuns(left, right, s.y - 1);
      if (s.y + 1 < height_) PushRuns(left, right, s.y + 1);
    }
  }

 private:
  bool Same(const std::uint8_t* row, int x) const {
    const std::uint8_t* p = row + 3 * static_cast<std::ptrdiff_t>(x);
    return p[0] == ref_[0] && p[1] == ref_[1] && p[2] == ref_[2];
  }
  void Paint(std::uint8_t* row, int x) const {
    std::uint8_t* p = row + 3 * static_cast<std::ptrdiff_t>(x);
    p[0] = fill_[0];
    p[1] = fill_[1];
    p[2] = fill_[2];
  }
  // One seed per run of matching pixels of row y within columns left..right-1.
  void PushRuns(int left, int right, int y) {
    const std::uint8_t* row = image_.ScanLine(y);
    bool inRun = false;
    for (int x = left; x < right; ++x) {
      const bool same = Same(row, x);
      if (same && !inRun) Push(x, y);
      inRun = same;
    }
  }

  TBitmap& image_;
  const int width_;
  const int height_;
  const std::uint8_t fill_[3];
  const std::uint8_t ref_[3];
  std::vector<Seed> stack_;
};

}  // namespace

void FloodFill(TBitmap& image, int x, int y, TColor fillColor, TColor referenceColor) {
  if (image.PixelFormat() != TPixelFormat::pf24bit)
    throw std::invalid_argument("The flood fill works on a 24-bit image");
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return;
  // Rewriting a region with its own colour changes no byte.
  if ((fillColor & 0xFFFFFF) == (referenceColor & 0xFFFFFF)) return;
  SpanFiller filler(image, fillColor, referenceColor);
  if (filler.Matches(x, y)) {
    filler.Push(x, y);
  } else {
    if (x + 1 < image.Width() && filler.Matches(x + 1, y)) filler.Push(x + 1, y);
    if (x > 0 && filler.Matches(x - 1, y)) filler.Push(x - 1, y);
    if (y + 1 < image.Height() && filler.Matches(x, y + 1)) filler.Push(x, y + 1);
    if (y > 0 && filler.Matches(x, y - 1)) filler.Push(x, y - 1);
  }
  filler.Run();
}

void FillImageAt(TBitmap32& image, int x, int y, TColor fillColor) {
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return;
  const TColor reference = WinColor(image.Pixel(x, y));
  TBitmap work;
  image.AssignTo(work);
  work.SetPixelFormat(TPixelFormat::pf24bit);
  try {
    FloodFill(work, x, y, fillColor, reference);
  } catch (...) {
    // Keep whatever was painted; the fill never stops the program.
  }
  work.SetPixelFormat(TPixelFormat::pf32bit);  // the fourth byte comes back as 0
  image.Assign(work);
}

}  // namespace korvel
