#pragma once
// Ditherers of the colour reduction. Each walks the rows in serpentine order
// (even rows left to right, odd rows right to left): Dither maps one pixel
// through the lookup and moves to the next column, NextLine ends a row.
// Errors are kept per channel in a few rows of cells, never per image.
// Templates over the lookup, so the per-pixel path has no indirect call.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/effects/color_lookup.h"

namespace korvel {

namespace dither_detail {
constexpr int Clamp255(int x) { return x > 255 ? 255 : x < 0 ? 0 : x; }
}  // namespace dither_detail

// "Nearest": no diffusion, each pixel to its lookup colour.
template <class Lookup>
class TDitherEngine {
 public:
  TDitherEngine(Lookup& lookup, int width) : lookup_(lookup), width_(width) {}

  int Column() const { return column_; }
  int Direction() const { return direction_; }
  // True while the current row has columns left.
  bool InRow() const { return column_ >= 0 && column_ < width_; }

  std::uint8_t Dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    column_ += direction_;
    return lookup_.Lookup(red, green, blue).Index;
  }

  void NextLine() { Reverse(); }

 protected:
  void Reverse() {
    direction_ = -direction_;
    column_ = direction_ > 0 ? 0 : width_ - 1;
  }

  Lookup& lookup_;
  int width_;
  int column_ = 0;
  int direction_ = 1;
};

// Floyd-Steinberg with errors in sixteenths: one error row of W + 2 cells per
// channel, a carry to the next pixel and two accumulators for the row below.
template <class Lookup>
class TFloydSteinbergDitherer : public TDitherEngine<Lookup> {
  using Base = TDitherEngine<Lookup>;

 public:
  TFloydSteinbergDitherer(Lookup& lookup, int width) : Base(lookup, width) {
    for (Channel& ch : channels_) ch.Errors.assign(static_cast<std::size_t>(width) + 2, 0);
  }

  std::uint8_t Dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::uint8_t in[3] = {red, green, blue};
    int t[3];
    for (int c = 0; c < 3; ++c) {
      const Channel& ch = channels_[c];
      t[c] = dither_detail::Clamp255(in[c] + (ch.Carry + ch.Errors[cursor_] + 8) / 16);
    }
    const TLookupResult r = this->lookup_.Lookup(static_cast<std::uint8_t>(t[0]), static_cast<std::uint8_t>(t[1]),
                                                 static_cast<std::uint8_t>(t[2]));
    const int p[3] = {r.Red, r.Green, r.Blue};
    for (int c = 0; c < 3; ++c) {
      Channel& ch = channels_[c];
      const int e = t[c] - p[c];
      if (e != 0) {
        ch.Errors[cursor_] = ch.Below2 + 3 * e;
        ch.Below2 = ch.Below1 + 5 * e;
        ch.Below1 = e;
        ch.Carry = 7 * e;
      } else {
        ch.Carry = 0;
      }
    }
    cursor_ += this->direction_;
    this->column_ += this->direction_;
    return r.Index;
  }

  void NextLine() {
    for (Channel& ch : channels_) {
      ch.Errors[cursor_] = ch.Below2;
      ch.Carry = ch.Below1 = ch.Below2 = 0;
    }
    this->Reverse();
    cursor_ = this->direction_ > 0 ? 0 : this->width_ + 1;
  }

 private:
  struct Channel {
    std::vector<int> Errors;
    int Carry = 0;
    int Below1 = 0;
    int Below2 = 0;
  };
  std::array<Channel, 3> channels_;
  int cursor_ = 0;
};

// One cell of an error-diffusion kernel: the error times Weight goes Offset
// cells ahead (negative: behind) of the current pixel in the scan direction,
// Row rows down.
struct TDiffusionTap {
  int Row;
  int Offset;
  int Weight;
};

// Error diffusion over Kernel::Rows error rows, each W + 2 Pad cells of three
// channels; column x is cell x + Pad. The corrected value is
// v + (error + D / 2) / D; the kernel's weights add up to D.
template <class Lookup, class Kernel>
class TKernelDitherer : public TDitherEngine<Lookup> {
  using Base = TDitherEngine<Lookup>;
  static constexpr int kRows = Kernel::Rows;
  static constexpr int kPad = Kernel::Pad;
  static constexpr int kD = Kernel::Divisor;

 public:
  TKernelDitherer(Lookup& lookup, int width)
      : Base(lookup, width), storage_(static_cast<std::size_t>(width + 2 * kPad) * 3 * kRows, 0) {
    for (int i = 0; i < kRows; ++i) rows_[i] = storage_.data() + static_cast<std::size_t>(width + 2 * kPad) * 3 * i;
    cursor_ = kPad;
  }

  std::uint8_t Dither(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::uint8_t in[3] = {red, green, blue};
    const int* current = rows_[0] + 3 * cursor_;
    int t[3];
    for (int c = 0; c < 3; ++c) t[c] = dither_detail::Clamp255(in[c] + (current[c] + kD / 2) / kD);
    const TLookupResult r = this->lookup_.Lookup(static_cast<std::uint8_t>(t[0]), static_cast<std::uint8_t>(t[1]),
                                                 static_cast<std::uint8_t>(t[2]));
    const int e[3] = {t[0] - r.Red, t[1] - r.Green, t[2] - r.Blue};
    const int d = this->direction_;
    // A zero error adds nothing, so the common exact match skips the kernel.
    if (e[0] | e[1] | e[2]) {
      for (const TDiffusionTap& tap : Kernel::Taps) {
        int* cell = rows_[tap.Row] + 3 * (cursor_ + tap.Offset * d);
        cell[0] += e[0] * tap.Weight;
        cell[1] += e[1] * tap.Weight;
        cell[2] += e[2] * tap.Weight;
      }
    }
    cursor_ += d;
    this->column_ += d;
    return r.Index;
  }

  void NextLine() {
    int* done = rows_[0];
    std::fill(done, done + (this->width_ + 2 * kPad) * 3, 0);
    std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());  // the cleared row becomes the last
    this->Reverse();
    cursor_ = this->column_ + kPad;
  }

 private:
  std::vector<int> storage_;
  std::array<int*, kRows> rows_{};  // rows_[0] is the current row
  int cursor_ = 0;
};

struct TStuckiKernel {
  static constexpr int Divisor = 42, Rows = 3, Pad = 2;
  static constexpr TDiffusionTap Taps[] = {{0, 1, 8},  {0, 2, 4},  {1, -2, 2}, {1, -1, 4}, {1, 0, 8}, {1, 1, 4},
                                           {1, 2, 2},  {2, -2, 1}, {2, -1, 2}, {2, 0, 4},  {2, 1, 2}, {2, 2, 1}};
};

struct TSierraKernel {
  static constexpr int Divisor = 32, Rows = 3, Pad = 2;
  static constexpr TDiffusionTap Taps[] = {{0, 1, 5}, {0, 2, 3}, {1, -2, 2}, {1, -1, 4}, {1, 0, 5},
                                           {1, 1, 4}, {1, 2, 2}, {2, -1, 2}, {2, 0, 3},  {2, 1, 2}};
};

struct TJaJuNiKernel {
  static constexpr int Divisor = 48, Rows = 3, Pad = 2;
  static constexpr TDiffusionTap Taps[] = {{0, 1, 7},  {0, 2, 5},  {1, -2, 3}, {1, -1, 5}, {1, 0, 7}, {1, 1, 5},
                                           {1, 2, 3},  {2, -2, 1}, {2, -1, 3}, {2, 0, 5},  {2, 1, 3}, {2, 2, 1}};
};

struct TBurkesKernel {
  static constexpr int Divisor = 32, Rows = 2, Pad = 2;
  static constexpr TDiffusionTap Taps[] = {{0, 1, 8}, {0, 2, 4}, {1, -2, 2}, {1, -1, 4},
                                           {1, 0, 8}, {1, 1, 4}, {1, 2, 2}};
};

// Stevenson-Arce: a wider kernel, hence three cells of margin.
struct TSteveArcheKernel {
  static constexpr int Divisor = 200, Rows = 4, Pad = 3;
  static constexpr TDiffusionTap Taps[] = {{0, 2, 32},  {1, -3, 12}, {1, -1, 26}, {1, 1, 30},
                                           {1, 3, 16},  {2, -2, 12}, {2, 0, 26},  {2, 2, 12},
                                           {3, -3, 5},  {3, -1, 12}, {3, 1, 12},  {3, 3, 5}};
};

namespace dither_detail {
template <class Kernel>
constexpr int WeightSum() {
  int sum = 0;
  for (const TDiffusionTap& tap : Kernel::Taps) sum += tap.Weight;
  return sum;
}
static_assert(WeightSum<TStuckiKernel>() == TStuckiKernel::Divisor);
static_assert(WeightSum<TSierraKernel>() == TSierraKernel::Divisor);
static_assert(WeightSum<TJaJuNiKernel>() == TJaJuNiKernel::Divisor);
static_assert(WeightSum<TBurkesKernel>() == TBurkesKernel::Divisor);
static_assert(WeightSum<TSteveArcheKernel>() == TSteveArcheKernel::Divisor);
}  // namespace dither_detail

template <class Lookup>
using TStuckiDitherer = TKernelDitherer<Lookup, TStuckiKernel>;
template <class Lookup>
using TSierraDitherer = TKernelDitherer<Lookup, TSierraKernel>;
template <class Lookup>
using TJaJuNiDitherer = TKernelDitherer<Lookup, TJaJuNiKernel>;
template <class Lookup>
using TBurkesDitherer = TKernelDitherer<Lookup, TBurkesKernel>;
template <class Lookup>
using TSteveArcheDitherer = TKernelDitherer<Lookup, TSteveArcheKernel>;

}  // namespace korvel
