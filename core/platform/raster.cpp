/*
 * Implements the run-set container and the figure builders. SpanSet gathers runs unsorted through
 * Add, then sorts and merges them lazily the first time Spans() or any query reads them, so
 * builders can add runs in any order. AddLine feeds ForEachLinePixel's pixel stream through
 * RunCollector to form runs, and AddPolygon reuses AddLine for its edges. The rectangle, ellipse
 * and polygon builders keep rows inside the clip and pull most run ends to at most one column
 * outside it.
 */
#include "core/platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvel::raster {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

int ClampToInt(i64 v, i64 lo, i64 hi) { return static_cast<int>(std::clamp(v, lo, hi)); }

// Starts from the floating-point root, then corrects it by exact 128-bit comparisons until s*s <=
// v < (s+1)*(s+1).
std::uint64_t ISqrt(i128 v) {
  if (v <= 0) return 0;
  auto s = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(v)));
  while (static_cast<i128>(s) * s > v) --s;
  while (static_cast<i128>(s + 1) * (s + 1) <= v) ++s;
  return s;
}

// Builds runs from pixels that arrive in row order along a line.
class RunCollector {
 public:
  explicit RunCollector(SpanSet& out) : out_(out) {}
  // Adds the last open run when the collector goes out of scope.
  ~RunCollector() { Flush(); }
  void Pixel(int x, int y) {
    // A pixel just right of the run extends X1, and one just left of it extends X0, so lines drawn
    // leftwards also merge into one run. Any other pixel closes the run and opens a new one.
    if (open_ && y == y_ && (x == x1_ || x == x0_ - 1)) {
      if (x == x1_) ++x1_; else --x0_;
      return;
    }
    Flush();
    open_ = true;
    y_ = y;
    x0_ = x;
    x1_ = x + 1;
  }

 private:
  void Flush() {
    if (open_) out_.Add(y_, x0_, x1_);
    open_ = false;
  }
  SpanSet& out_;
  bool open_ = false;
  int y_ = 0, x0_ = 0, x1_ = 0;
};

}  // namespace

void SpanSet::Normalize() const {
  if (normalized_) return;
  std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X0 < b.X0;
  });
  std::vector<Span> merged;
  merged.reserve(spans_.size());
  for (const Span& s : spans_) {
    // Merging on X0 <= X1 also joins runs that only touch: [2,5) and [5,7) on one row become
    // [2,7).
    if (!merged.empty() && merged.back().Y == s.Y && s.X0 <= merged.back().X1) {
      merged.back().X1 = std::max(merged.back().X1, s.X1);
    } else {
      merged.push_back(s);
    }
  }
  spans_.swap(merged);
  normalized_ = true;
}

const std::vector<Span>& SpanSet::Spans() const {
  Normalize();
  return spans_;
}

void SpanSet::Add(const SpanSet& other) {
  for (const Span& s : other.Spans()) spans_.push_back(s);
  normalized_ = false;
}

SpanSet SpanSet::Minus(const SpanSet& other) const {
  SpanSet result;
  const auto& a = Spans();
  const auto& b = other.Spans();
  std::size_t j = 0;
  for (const Span& s : a) {
    while (j < b.size() && (b[j].Y < s.Y || (b[j].Y == s.Y && b[j].X1 <= s.X0))) ++j;
    int x = s.X0;
    for (std::size_t k = j; k < b.size() && b[k].Y == s.Y && b[k].X0 < s.X1; ++k) {
      // Example: row 3 run [0,10) minus [2,4) and [6,8) gives [0,2), [4,6) and [8,10).
      if (b[k].X0 > x) result.spans_.push_back({s.Y, x, b[k].X0});
      x = std::max(x, b[k].X1);
    }
    if (x < s.X1) result.spans_.push_back({s.Y, x, s.X1});
  }
  return result;  // built in order, already normalized
}

SpanSet SpanSet::Dilated(int width) const {
  if (width <= 1) return *this;
  // The square is placed so width 3 grows pixel x to x-1..x+1, and width 4 grows it to x-1..x+2.
  const int before = (width - 1) / 2;
  const int after = width / 2;
  SpanSet result;
  for (const Span& s : Spans()) {
    for (int dy = -before; dy <= after; ++dy) result.Add(s.Y + dy, s.X0 - before, s.X1 + after);
  }
  result.Normalize();
  return result;
}

bool SpanSet::Contains(int x, int y) const {
  const auto& v = Spans();
  // upper_bound finds the first run after (y, x) in row-then-X0 order. The run before it is the
  // only one that can hold the pixel.
  auto it = std::upper_bound(v.begin(), v.end(), Span{y, x, x}, [](const Span& a, const Span& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X0 < b.X0;
  });
  if (it == v.begin()) return false;
  --it;
  return it->Y == y && x >= it->X0 && x < it->X1;
}

long long SpanSet::PixelCount() const {
  long long n = 0;
  for (const Span& s : Spans()) n += s.X1 - s.X0;
  return n;
}

void AddLine(SpanSet& out, TPoint a, TPoint b, const TRect& clip) {
  // Pixels arrive in line order, one per step along the major axis, so consecutive pixels on one
  // row form a run.
  RunCollector runs(out);
  ForEachLinePixel(a, b, clip, [&](int x, int y) { runs.Pixel(x, y); });
}

void AddRectangle(SpanSet& outline, SpanSet& interior, const TRect& box, const TRect& clip) {
  if (box.IsEmpty() || clip.IsEmpty()) return;
  const int y0 = std::max(box.Top, clip.Top);
  const int y1 = std::min(box.Bottom, clip.Bottom);
  // Top and bottom rows are pulled to one column beyond the clip. The side columns below are added
  // unclipped.
  const int x0 = std::max(box.Left, clip.Left - 1);
  const int x1 = std::min(box.Right, clip.Right + 1);
  for (int y = y0; y < y1; ++y) {
    if (y == box.Top || y == box.Bottom - 1) {
      outline.Add(y, x0, x1);
      continue;
    }
    outline.Add(y, box.Left, box.Left + 1);
    // A one-pixel-wide box gets only its left column, and a two-pixel-wide box gets no interior.
    if (box.Right - 1 > box.Left) outline.Add(y, box.Right - 1, box.Right);
    if (box.Right - 1 > box.Left + 1) interior.Add(y, std::max(box.Left + 1, x0), std::min(box.Right - 1, x1));
  }
}

void AddEllipse(SpanSet& outline, SpanSet& interior, const TRect& box, const TRect& clip) {
  if (box.IsEmpty() || clip.IsEmpty()) return;
  const i64 W = i64{box.Right} - box.Left;
  const i64 H = i64{box.Bottom} - box.Top;
  // The squares go to 128 bits because W*W*H*H can exceed 64 bits.
  const i128 W2 = static_cast<i128>(W) * W;
  const i128 H2 = static_cast<i128>(H) * H;
  // Capping the inset at (W-1)/2 keeps at least the middle pixel, or two pixels, of every row.
  const i64 maxInset = (W - 1) / 2;
  // Columns cut from each side of row r: pixel (c, r) is inside when its
  // centre satisfies (2c+1-W)^2 H^2 + (2r+1-H)^2 W^2 <= W^2 H^2.
  auto inset = [&](i64 r) -> i64 {
    const i128 dyv = 2 * r + 1 - H;
    if (dyv >= -1 && dyv <= 1) return 0;  // the middle row(s) reach the box's sides
    const i128 room = W2 * H2 - dyv * dyv * W2;
    if (room < 0) return maxInset;
    // Example with W=H=5 at r=0: dyv=-4, room=625-400=225, room/H2=9, s=3, c=1. Row 0 therefore
    // covers columns 1..3.
    const i64 s = static_cast<i64>(ISqrt(room / H2));
    const i64 c = (W - 1 - s + 1) / 2;  // ceil((W - 1 - s) / 2), s <= W - 1 here
    return std::clamp<i64>(c, 0, maxInset);
  };
  const i64 r0 = std::max<i64>(0, i64{clip.Top} - box.Top);
  const i64 r1 = std::min<i64>(H, i64{clip.Bottom} - box.Top);
  const i64 xlo = i64{clip.Left} - 1;
  const i64 xhi = i64{clip.Right} + 1;
  auto col = [&](i64 c) { return ClampToInt(box.Left + c, xlo, xhi); };
  for (i64 r = r0; r < r1; ++r) {
    const int y = static_cast<int>(box.Top + r);
    const i64 in = inset(r);
    const i64 last = W - 1 - in;
    if (r == 0 || r == H - 1) {
      outline.Add(y, col(in), col(last + 1));
      continue;
    }
    // outer is the neighbour row farther from the middle. Extending the left outline run to one
    // column before where that row starts keeps the outline 8-connected. Example with W=H=5 at
    // r=1: in=0, inset(0)=1, leftEnd=0.
    const i64 outer = (2 * r + 1 <= H) ? r - 1 : r + 1;
    const i64 leftEnd = std::max(in, inset(outer) - 1);
    const i64 rightStart = W - 1 - leftEnd;
    // If the two outline runs meet or overlap, the whole row is outline and the row has no
    // interior.
    if (leftEnd + 1 >= rightStart) {
      outline.Add(y, col(in), col(last + 1));
      continue;
    }
    outline.Add(y, col(in), col(leftEnd + 1));
    outline.Add(y, col(rightStart), col(last + 1));
    interior.Add(y, col(leftEnd + 1), col(rightStart));
  }
}

// With two points, the outline is the segment drawn there and back. Each edge leaves out its end
// point, which the next edge starts from.
void AddPolygon(SpanSet& outline, SpanSet& area, std::span<const TPoint> points, const TRect& clip) {
  const std::size_t n = points.size();
  if (n < 2 || clip.IsEmpty()) return;
  for (std::size_t i = 0; i < n; ++i) AddLine(outline, points[i], points[(i + 1) % n], clip);
  int minY = points[0].Y, maxY = points[0].Y;
  for (const TPoint& p : points) {
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  const int y0 = std::max(minY, clip.Top);
  const int y1 = std::min(maxY, clip.Bottom - 1);
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    xs.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const TPoint p = points[i];
      const TPoint q = points[(i + 1) % n];
      if (p.Y == q.Y) continue;
      const int ylo = std::min(p.Y, q.Y), yhi = std::max(p.Y, q.Y);
      // Each edge counts on rows ylo..yhi-1, so a vertex shared by two edges is not counted twice.
      // Horizontal edges are skipped.
      if (y < ylo || y >= yhi) continue;
      xs.push_back(p.X + (double(y) - p.Y) * (double(q.X) - p.X) / (double(q.Y) - p.Y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const double a = std::max(xs[k], double(clip.Left) - 1);
      const double b = std::min(xs[k + 1], double(clip.Right) + 1);
      if (b <= a) continue;
      // Pixels run from ceil(a) to ceil(b)-1. Example: crossings at 2.3 and 5.0 give pixels 3 and
      // 4.
      area.Add(y, static_cast<int>(std::ceil(a)), static_cast<int>(std::ceil(b)));
    }
  }
  // Adding the outline to the area covers edge pixels that the crossing pairs leave out.
  area.Add(outline);
}

}  // namespace korvel::raster
