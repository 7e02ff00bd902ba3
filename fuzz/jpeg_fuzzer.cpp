// Any input must give an image or a std::exception, never a crash or a
// stray memory access.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "core/formats/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    korvel::DecodeJpeg(bytes);
  } catch (const std::exception&) {
  }
  return 0;
}
