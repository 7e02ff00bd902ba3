// Saving and loading a 4000 x 3000 image through each format's file routines,
// the way Save and Open run them (a save includes writing the temporary file,
// flushing it and renaming it over the target).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "bench/bench_support.h"
#include "core/formats/bmp.h"
#include "core/formats/jpeg.h"
#include "core/formats/png.h"
#include "core/formats/tga.h"

namespace {

using korvel::TBitmap32;

// Puts each format's save and load behind one signature, so BM_Save and BM_Load serve all four
// formats.
struct Format {
  std::function<void(const std::string&, const TBitmap32&)> save;
  std::function<void(const std::string&, TBitmap32&)> load;
};

// The BMP lambdas reorder arguments, because SaveBmpFile takes the image first while the other
// savers take the path first.
const Format kBmp{[](const std::string& f, const TBitmap32& i) { korvel::SaveBmpFile(i, f); },
                  [](const std::string& f, TBitmap32& i) { korvel::LoadBmpFile(f, i); }};
const Format kPng{[](const std::string& f, const TBitmap32& i) { korvel::SavePngFile(f, i); },
                  [](const std::string& f, TBitmap32& i) { korvel::LoadPngFile(f, i); }};
const Format kJpeg{[](const std::string& f, const TBitmap32& i) { korvel::SaveJpegFile(f, i); },
                   [](const std::string& f, TBitmap32& i) { korvel::LoadJpegFile(f, i); }};
const Format kTga{[](const std::string& f, const TBitmap32& i) { korvel::SaveTgaFile(f, i); },
                  [](const std::string& f, TBitmap32& i) { korvel::LoadTgaFile(f, i); }};

// A per-process file name in the system temp directory, so two benchmark processes running at once
// do not share a file; save and load of one extension reuse the same name.
std::string BenchFile(const char* ext) {
  return (std::filesystem::temp_directory_path() / ("korvel-bench-" + std::to_string(::getpid()) + "." + ext)).string();
}

// Times repeated saves over one path; the last saved file is measured for the "MB on disk" counter
// and then deleted.
void BM_Save(benchmark::State& state, const Format& format, const char* ext) {
  const TBitmap32 image = korvel::bench::SampleImage();
  const std::string path = BenchFile(ext);
  for (auto _ : state) format.save(path, image);
  // Divides by 1e6, so the counter is decimal megabytes.
  state.counters["MB on disk"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove(path);
}

// The file is written once before the timed loop, so only loading is measured, always into the
// same TBitmap32.
void BM_Load(benchmark::State& state, const Format& format, const char* ext) {
  const std::string path = BenchFile(ext);
  format.save(path, korvel::bench::SampleImage());
  TBitmap32 image;
  for (auto _ : state) {
    format.load(path, image);
    benchmark::DoNotOptimize(image.Bits());
  }
  std::filesystem::remove(path);
}

// BENCHMARK_CAPTURE names each case, e.g. BM_Save/Bmp, and passes the format table and the
// extension as extra arguments.
BENCHMARK_CAPTURE(BM_Save, Bmp, kBmp, "bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Bmp, kBmp, "bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, Png, kPng, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Png, kPng, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, Jpeg, kJpeg, "jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Jpeg, kJpeg, "jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, Tga, kTga, "tga")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Tga, kTga, "tga")->Unit(benchmark::kMillisecond);

}  // namespace
