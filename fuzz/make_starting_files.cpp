// make_starting_files DIR: writes small valid files for each reader into DIR/bmp,
// DIR/png, DIR/jpeg and DIR/tga, so the fuzzers start from real structure
// even without the sample images.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/formats/bmp.h"
#include "core/formats/jpeg.h"
#include "core/formats/png.h"
#include "core/formats/tga.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

korvel::TBitmap32 Noise(int w, int h) {
  korvel::TBitmap32 image(w, h);
  std::mt19937 rng(1);
  for (long long i = 0; i < image.PixelCount(); ++i) image.Bits()[i] = static_cast<korvel::TColor32>(rng());
  return image;
}

void Write(const std::filesystem::path& dir, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path dir = argv[1];
  const korvel::TBitmap32 noise = Noise(7, 5);

  korvel::TBitmap indexed(korvel::TPixelFormat::pf8bit);
  indexed.Palette() = {0x102030, 0x405060, 0xFFFFFF};
  indexed.SetSize(5, 3);
  indexed.ScanLine(1)[2] = 2;
  korvel::TBitmap rgb(korvel::TPixelFormat::pf24bit);
  rgb.SetSize(3, 2);
  Write(dir / "bmp", "32.bmp", korvel::EncodeBmp(noise));
  Write(dir / "bmp", "8.bmp", korvel::EncodeBmp(indexed));
  Write(dir / "bmp", "24.bmp", korvel::EncodeBmp(rgb));
  // Run-length 8-bit: a run, an end of line, an absolute run, a jump, the end.
  Write(dir / "bmp", "rle8.bmp",
        {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0,
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0,
         3, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 2, 1, 0, 1, 1, 0, 1});

  Write(dir / "png", "rgb.png", korvel::EncodePng(noise));
  Write(dir / "jpeg", "colour.jpg", korvel::EncodeJpeg(Noise(17, 9)));
  Write(dir / "tga", "24.tga", korvel::EncodeTga(noise));
  // Run-length colour-mapped, 2 x 2.
  Write(dir / "tga", "rle-mapped.tga",
        {0, 1, 9, 0, 0, 2, 0, 24, 0, 0, 0, 0, 2, 0, 2, 0, 8, 0x20, 0, 0, 255, 255, 0, 0, 0x82, 1, 0x00, 0});
  return 0;
}
