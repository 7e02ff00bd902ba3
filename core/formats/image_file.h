#pragma once
// What every codec's file routines share: reading and writing whole files,
// wrapping a decoder's or encoder's error in a message that names the file,
// and handing a decoded image to its target.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/bitmap32.h"

namespace korvel {

// The file's bytes. Throws std::runtime_error naming the file when it is
// missing, not a regular file or unreadable.
std::vector<std::uint8_t> ReadFileBytes(const std::string& fileName);

// Replaces the file with bytes, only once they are completely written; throws
// std::runtime_error naming the file otherwise, leaving the old file intact.
void WriteImageFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

// Runs decode() and returns its result; any error it raises comes back as
// std::runtime_error "Cannot open "<file>" as a <format> image: <reason>".
template <class Decode>
auto DecodeNamingFile(const std::string& fileName, std::string_view format, Decode&& decode);

// The same for encoders: "Cannot save "<file>" as a <format> image: <reason>".
template <class Encode>
auto EncodeNamingFile(const std::string& fileName, std::string_view format, Encode&& encode);

// target takes decoded's size and pixels and keeps its own outer colour,
// stretch filter, draw mode and master alpha. Cannot fail.
void ReplaceImage(TBitmap32& target, TBitmap32&& decoded) noexcept;

namespace detail {
[[noreturn]] void RethrowNamingFile(const std::string& verb, const std::string& fileName, std::string_view format);
}  // namespace detail

template <class Decode>
auto DecodeNamingFile(const std::string& fileName, std::string_view format, Decode&& decode) {
  try {
    return decode();
  } catch (...) {
    detail::RethrowNamingFile("open", fileName, format);
  }
}

template <class Encode>
auto EncodeNamingFile(const std::string& fileName, std::string_view format, Encode&& encode) {
  try {
    return encode();
  } catch (...) {
    detail::RethrowNamingFile("save", fileName, format);
  }
}

}  // namespace korvel
