#pragma once
// Helpers for the codec tests: files in and out, little-endian builders, a
// message probe for expected errors, an alpha check.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/platform/bitmap32.h"

namespace korvel::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& p, const Bytes& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void Put8(Bytes& b, unsigned v) { b.push_back(static_cast<std::uint8_t>(v)); }
inline void Put16(Bytes& b, unsigned v) {
  Put8(b, v);
  Put8(b, v >> 8);
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v);
  Put16(b, v >> 16);
}

// The message of the exception f throws, or "" when it throws nothing.
inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// Files in a folder, for checking that no temporary file was left behind.
inline int FileCount(const std::filesystem::path& dir) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// Every file in folder either loads into a non-empty image or fails with a
// message naming the file: damaged files never crash and never pass silently.
inline void ExpectEachFileLoadsOrFailsNamingIt(const std::filesystem::path& folder,
                                               const std::function<void(const std::string&, TBitmap32&)>& load) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().string());
    TBitmap32 image;
    const std::string error = ErrorOf([&] { load(entry.path().string(), image); });
    if (error.empty()) {
      EXPECT_FALSE(image.Empty());
    } else {
      EXPECT_NE(error.find(entry.path().filename().string()), std::string::npos) << error;
    }
  }
}

inline bool EveryAlphaIs(const TBitmap32& image, std::uint8_t alpha) {
  for (long long i = 0; i < image.PixelCount(); ++i)
    if (AlphaComponent(image.Bits()[i]) != alpha) return false;
  return true;
}

}  // namespace korvel::test
