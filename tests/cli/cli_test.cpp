// The batch tool as a user runs it: command lines against the built program,
// small images in, pixels of the written file checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <tuple>

#include "core/formats/bmp.h"
#include "core/formats/png.h"
#include "tests/cli/cli_run.h"
#include "tests/support/image_util.h"

namespace korvel::test {
namespace {

using Rows = std::vector<std::vector<TColor32>>;
using PixelAt = std::tuple<int, int, TColor32>;

// Builds a bitmap whose width is the first row's length and whose height is the row count. Rows
// must not be empty, and each must be at least as long as the first, because every row is indexed
// up to that width.
TBitmap32 ImageOf(const Rows& rows) {
  TBitmap32 image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) image.SetPixel(x, y, rows[y][x]);
  return image;
}

// Chooses the loader by the ".png" suffix alone, so any other output name is read as BMP.
TBitmap32 LoadOutput(const std::string& path) {
  TBitmap32 image;
  if (path.ends_with(".png")) LoadPngFile(path, image);
  else LoadBmpFile(path, image);
  return image;
}

// Formats a colour as eight upper-case hex digits, so a failed comparison prints something like
// 80ABCDEF instead of a decimal number.
std::string Hex(TColor32 c) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", c);
  return text;
}

// One row of the parameterised table: the arguments, the file they write, its expected size, and a
// few (x, y, colour) spots to check instead of every pixel.
struct PixelCase {
  const char* Name;
  Rows Input;  // written as in.bmp (32-bit, alpha kept) when not empty
  std::vector<std::string> Args;
  std::string Output;  // the file Args write
  int Width, Height;   // of the output
  std::vector<PixelAt> Expected;
};

constexpr TColor32 kWhite = 0xFFFFFFFF;
// Six distinct colours with different alpha bytes, so a moved pixel is recognised by its value. In
// Rotate90 the 3 x 2 rows {a,b,c},{d,e,f} become 2 x 3 with top row d, a, which is the left column
// read from bottom to top.
constexpr TColor32 a = 0x10A00001, b = 0x20B00002, c = 0x30C00003, d = 0x40D00004, e = 0x50E00005,
                   f = 0x60F00006;

// Expected values traced by hand. NudgeWithBackThenFlip shifts {a,b,c} right to {back,a,b}, and
// the flip gives {b,a,back}, with back keeping alpha 80. Darkness doubles each channel and clamps
// it: 64 to C8, C8 to FF, 0A to 14, with alpha FF. ColorRotate moves 0A,14,1E to 1E,0A,14 and
// clears alpha. In ConvolveIdentity only (2,2), the one pixel with a full 5 x 5 neighbourhood, is
// rewritten, and the border keeps 80112233.
const PixelCase kPixelCases[] = {
    {"BlankImageAsPng", {}, {"new:3x2:FF336699", "out.png"}, "out.png", 3, 2, {{0, 0, 0xFF336699}, {2, 1, 0xFF336699}}},
    // Immediate commands keep whole pixels; Invert flips alpha too.
    {"Invert", {}, {"new:2x1", "out.bmp", "invert"}, "out.bmp", 2, 1, {{0, 0, 0x00000000}, {1, 0, 0x00000000}}},
    {"Rotate90", {{a, b, c}, {d, e, f}}, {"in.bmp", "out.bmp", "rotate=90"}, "out.bmp", 2, 3,
     {{0, 0, d}, {1, 0, a}, {0, 1, e}, {1, 1, b}, {0, 2, f}, {1, 2, c}}},
    {"NudgeWithBackThenFlip", {{a, b, c}}, {"in.bmp", "out.bmp", "--back", "80ABCDEF", "nudge=right", "flip=horizontal"},
     "out.bmp", 3, 1, {{0, 0, b}, {1, 0, a}, {2, 0, 0x80ABCDEF}}},
    // Dialogs as after OK, each with its alpha rule.
    {"ColorRotate", {{0x800A141E}}, {"in.bmp", "out.bmp", "color-rotate=8"}, "out.bmp", 1, 1, {{0, 0, 0x001E0A14}}},
    {"Rgb", {{0xFF000000}}, {"in.bmp", "out.bmp", "rgb=255,0,0"}, "out.bmp", 1, 1, {{0, 0, 0x00FF0101}}},
    {"Contrast", {{0xFF00FF40}}, {"in.bmp", "out.bmp", "contrast=-255"}, "out.bmp", 1, 1, {{0, 0, 0x007F7F7F}}},
    {"Darkness", {{0x4064C80A}}, {"in.bmp", "out.bmp", "darkness=-255"}, "out.bmp", 1, 1, {{0, 0, 0xFFC8FF14}}},
    {"ButtonizeNormal", {}, {"new:10x10:FF808080", "out.bmp", "buttonize=normal,1,255"}, "out.bmp", 10, 10,
     {{0, 5, 0x00FFFFFF}, {9, 5, 0x00000000}, {5, 5, 0x00808080}}},
    {"ConvolveIdentity", {}, {"new:5x5:80112233", "out.bmp", "convolve=0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1"},
     "out.bmp", 5, 5, {{2, 2, 0xFF112233}, {0, 0, 0x80112233}, {4, 4, 0x80112233}}},
    // Drawing through the tool controller: canvas pixels get alpha 0.
    {"PenLeavesLastPoint", {}, {"new:5x1", "out.bmp", "--fore", "FFFF0000", "pen=0,0,2,0,3,0"}, "out.bmp", 5, 1,
     {{0, 0, 0x00FF0000}, {2, 0, 0x00FF0000}, {3, 0, kWhite}}},
    {"LineWithRightButton", {}, {"new:5x1", "out.bmp", "--back", "FF00FF00", "--button", "right", "line=0,0,4,0"},
     "out.bmp", 5, 1, {{0, 0, 0x0000FF00}, {3, 0, 0x0000FF00}, {4, 0, kWhite}}},
    {"FilledRectangle", {}, {"new:5x5", "out.bmp", "--back", "80123456", "--fill-shapes", "on", "rectangle=1,1,4,4"},
     "out.bmp", 5, 5, {{1, 1, 0x80123456}, {3, 3, 0x80123456}, {0, 0, kWhite}, {4, 4, kWhite}}},
    {"FilledEllipse", {}, {"new:5x5", "out.bmp", "--back", "FF0000FF", "--fill-shapes", "on", "ellipse=0,0,5,5"},
     "out.bmp", 5, 5, {{2, 0, 0x00000000}, {2, 2, 0x000000FF}, {0, 0, kWhite}}},
    {"HorizontalGradient", {}, {"new:11x1", "out.bmp", "gradient=horizontal,0,0,10,1"}, "out.bmp", 11, 1,
     {{0, 0, 0x00000000}, {5, 0, 0x007F7F7F}, {10, 0, 0x00FFFFFF}}},
    {"MirrorPen", {}, {"new:4x3", "out.bmp", "mirror-pen=0,1,2,1"}, "out.bmp", 4, 3,
     {{0, 1, 0x00000000}, {1, 1, 0x00000000}, {2, 1, kWhite}, {3, 2, 0x00000000}, {2, 2, kWhite}}},
    {"Fill", {}, {"new:3x3", "out.bmp", "--fore", "FF0000FF", "fill=1,1"}, "out.bmp", 3, 3,
     {{0, 0, 0x000000FF}, {2, 2, 0x000000FF}}},
};

// The drawing rows also fix end rules: pen and line leave their last point white, rectangle
// 1,1,4,4 stops at 3,3, and the gradient from x 0 to 10 gives 255 * 5 / 10 = 127.5 at x 5,
// expected as 7F.
class CliPixels : public CliTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(CliPixels, WritesTheCommandsResult) {
  const PixelCase& k = GetParam();
  // Rows with an empty Input start from a "new:" argument instead, so in.bmp is written only when
  // a case reads it.
  if (!k.Input.empty()) SaveBmpFile(ImageOf(k.Input), Path("in.bmp"));
  const CliResult run = Run(k.Args);
  // A non-zero status stops the case before it loads an output that may not exist, and the tool's
  // error text is printed.
  ASSERT_EQ(run.Status, 0) << run.Err;
  // A successful run must write nothing to the error stream.
  EXPECT_EQ(run.Err, "");
  const TBitmap32 out = LoadOutput(Path(k.Output));
  // ASSERT, not EXPECT, because the spot checks below assume these dimensions.
  ASSERT_EQ(out.Width(), k.Width);
  ASSERT_EQ(out.Height(), k.Height);
  for (const auto& [x, y, want] : k.Expected) EXPECT_EQ(Hex(out.Pixel(x, y)), Hex(want)) << "at " << x << "," << y;
}

// The name generator turns each row's Name into the test name, so every Name must be unique and
// made of identifier characters.
INSTANTIATE_TEST_SUITE_P(Commands, CliPixels, ::testing::ValuesIn(kPixelCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, ConvolvePresetPickedByName) {
  // The second preset takes each pixel from two up and two left.
  std::ofstream(Path("fx.Conv5Pre"), std::ios::binary)
      << "Ident,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n"
      << "Shift,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n";
  TBitmap32 in(5, 5);
  in.Clear(0x80102030);
  // Only (0,0) differs from the fill. The one rewritten pixel, (2,2), reads it through Shift's
  // single top-left weight.
  in.SetPixel(0, 0, 0x11AABBCC);
  SaveBmpFile(in, Path("in.bmp"));
  // --presets names the file before the operation that looks a preset up by name.
  const CliResult run = Run({"--presets", "fx.Conv5Pre", "in.bmp", "out.bmp", "convolve-preset=Shift"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const TBitmap32 out = LoadOutput(Path("out.bmp"));
  EXPECT_EQ(Hex(out.Pixel(2, 2)), "FFAABBCC");
  EXPECT_EQ(Hex(out.Pixel(3, 2)), "80102030") << "the border keeps its pixels";
}

TEST_F(CliTest, SprayLaysOneStampAtThePoint) {
  // A 10-pixel spray shape at full density: eight dots of the colour.
  const CliResult run = Run({"new:30x30", "out.bmp", "spray=15,15,100,10,spray"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const TBitmap32 out = LoadOutput(Path("out.bmp"));
  // Eight dots with alpha 0 plus every other pixel still white account for all 900 pixels, so the
  // stamp draws nothing else.
  EXPECT_EQ(CountPixels(out, 0x00000000), 8);
  EXPECT_EQ(CountPixels(out, kWhite), 30 * 30 - 8);
  EXPECT_EQ(Hex(out.Pixel(10 + 3, 10 + 3)), "00000000");
}

TEST_F(CliTest, ReduceWritesThePaletteBitmap) {
  SaveBmpFile(ImageOf({{0xFF808080, 0xFF7F7F7F}}), Path("in.bmp"));
  // 0x80 and 0x7F are one step apart at the middle of the byte range, so Monochrome with Nearest
  // sends the first to white and the second to black.
  const CliResult run = Run({"in.bmp", "out.bmp", "reduce=Monochrome,Nearest,1"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string bytes = ReadText(Path("out.bmp"));
  ASSERT_GT(bytes.size(), 30u);
  // Offset 28 of a BMP file is the info header's bits-per-pixel field (the 14-byte file header
  // plus 14), so the reduced image is written as an 8-bit palette file, not a 32-bit one.
  EXPECT_EQ(bytes[28], 8) << "bits per pixel";
  const TBitmap32 out = LoadOutput(Path("out.bmp"));
  EXPECT_EQ(Hex(out.Pixel(0, 0)), "FFFFFFFF");
  EXPECT_EQ(Hex(out.Pixel(1, 0)), "FF000000");
}

TEST_F(CliTest, TimePrintsEachOperation) {
  // --time reports on the error stream, one entry per operation, named as it was typed, for
  // example rotate=180.
  const CliResult run = Run({"--time", "new:4x4", "out.png", "invert", "rotate=180"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("invert: "), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("rotate=180: "), std::string::npos) << run.Err;
}

TEST_F(CliTest, HelpListsEveryOperation) {
  const CliResult run = Run({"--help"});
  ASSERT_EQ(run.Status, 0);
  // Each operation must begin a help line indented by two spaces. Operations that take values are
  // listed with their "=".
  for (const char* op : {"invert", "rotate=", "flip=", "nudge=", "color-rotate=", "rgb=", "contrast=", "darkness=",
                         "buttonize=", "convolve=", "convolve-preset=", "pen=", "line=", "rectangle=", "ellipse=",
                         "gradient=", "mirror-pen=", "fill=", "spray=", "reduce="})
    EXPECT_NE(run.Out.find(std::string("\n  ") + op), std::string::npos) << op;
}

// The expected exit status and a piece of text the message must contain.
struct ErrorCase {
  const char* Name;
  std::vector<std::string> Args;
  int Status;
  const char* Named;  // what the message must mention
};

// Status 1 covers files that cannot be read. Status 2 covers command lines that cannot run: a
// value out of range, an unknown name, or reduce= followed by another operation.
const ErrorCase kErrorCases[] = {
    {"MissingInput", {"missing.png", "out.bmp", "invert"}, 1, "missing.png"},
    {"DamagedInput", {"damaged.png", "out.bmp"}, 1, "damaged.png"},
    {"ValueOutOfRange", {"new:2x2", "out.bmp", "contrast=10"}, 2, "contrast=10"},
    {"UnknownOperation", {"new:2x2", "out.bmp", "sharpen"}, 2, "sharpen"},
    {"ReduceNotLast", {"new:2x2", "out.bmp", "reduce=netscape,nearest,8", "invert"}, 2, "reduce="},
};

class CliErrors : public CliTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(CliErrors, ReportOneLineAndLeaveTheOutput) {
  const ErrorCase& k = GetParam();
  // Every case gets a file that starts with the PNG signature but holds no valid data, plus an
  // out.bmp containing "previous". The last check then shows that a failed run leaves the output
  // alone.
  std::ofstream(Path("damaged.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n not really";
  std::ofstream(Path("out.bmp"), std::ios::binary) << "previous";
  const CliResult run = Run(k.Args);
  EXPECT_EQ(run.Status, k.Status);
  EXPECT_TRUE(run.Err.starts_with("korvelpaint-cli: ")) << run.Err;
  // Exactly one newline, so the message is a single line.
  EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
  EXPECT_NE(run.Err.find(k.Named), std::string::npos) << run.Err;
  EXPECT_EQ(ReadText(Path("out.bmp")), "previous");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CliTest, UnwritableOutputFailsAndStays) {
  // A folder where the file should go cannot be replaced by it.
  std::filesystem::create_directory(Path("out.png"));
  // A file inside the folder shows the folder was neither removed nor replaced.
  std::ofstream(Path("out.png/keep"), std::ios::binary) << "kept";
  const CliResult run = Run({"new:2x2", "out.png", "invert"});
  // The same status 1 as the other file failures.
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("out.png"), std::string::npos) << run.Err;
  EXPECT_EQ(ReadText(Path("out.png/keep")), "kept");
}

}  // namespace
}  // namespace korvel::test
