#pragma once
// Bounds-checked reading of little-endian values from a file held in memory.
// Every read past the end throws std::runtime_error, so a decoder never looks
// outside the bytes it was given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace korvel {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Size() const { return bytes_.size(); }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  void Seek(std::size_t pos) {
    if (pos > bytes_.size()) Truncated();
    pos_ = pos;
  }
  void Skip(std::size_t n) {
    if (n > Remaining()) Truncated();
    pos_ += n;
  }

  std::uint8_t U8() {
    if (pos_ >= bytes_.size()) Truncated();
    return bytes_[pos_++];
  }
  std::uint16_t U16() {
    const std::uint8_t* p = Take(2);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
  }
  std::uint32_t U32() {
    const std::uint8_t* p = Take(4);
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

  // n bytes from the current position, which moves past them.
  const std::uint8_t* Take(std::size_t n) {
    if (n > Remaining()) Truncated();
    const std::uint8_t* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
  }

  [[noreturn]] static void Truncated() { throw std::runtime_error("the file ends before the data it announces"); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace korvel
