/*
 * Exercises the convolution preset file, one comma-separated line per preset holding the name, 25
 * weights and a divider. The tests cover how lines split into fields, strict integer parsing,
 * adding, listing, loading and deleting by line position, missing and unreadable files, and mixed
 * line endings. Each test writes raw bytes to its own temporary file and compares raw bytes or the
 * exact error text, so line endings and messages are part of what is checked.
 */
#include "core/effects/convolution_presets.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/support/fixtures.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// Each test passes its own name, so every test works in a separate folder and their files cannot
// collide.
fs::path PresetsFile(const std::string& test) { return test::TempDir("presets-" + test) / "korvelpaint.Conv5Pre"; }

void WriteFile(const fs::path& path, const std::string& bytes) {
  // Binary mode keeps "\r" and "\n" bytes exactly as given, which the line-ending tests depend on.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "name,w0,...,w24,divider" with weight k = k + first.
std::string Line(const std::string& name, int first, int divider) {
  std::string s = name;
  // For example, Line("A", 1, 5) gives "A,1,2,...,25,5".
  for (int k = 0; k < 25; ++k) s += "," + std::to_string(k + first);
  return s + "," + std::to_string(divider);
}

template <class F>
std::string ErrorOf(F&& f) {
  // Returns the caught message so tests can compare it exactly, or "(no error)" so a missing throw
  // shows up as a mismatch.
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ConvolutionPresets, SplittingRule) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitPresetLine("a,b,,c"), (V{"a", "b", "", "c"}));
  // One trailing empty field is dropped, yet ",," still yields two empty fields, and an empty line
  // yields none.
  EXPECT_EQ(SplitPresetLine("a,b,"), (V{"a", "b"}));
  EXPECT_EQ(SplitPresetLine(",x"), (V{"", "x"}));
  EXPECT_EQ(SplitPresetLine(",,"), (V{"", ""}));
  EXPECT_EQ(SplitPresetLine("solo"), (V{"solo"}));
  EXPECT_EQ(SplitPresetLine(""), V{});
}

TEST(ConvolutionPresets, IntegerFields) {
  EXPECT_EQ(PresetFieldToInt("12"), 12);
  EXPECT_EQ(PresetFieldToInt("-5"), -5);
  EXPECT_EQ(PresetFieldToInt("+7"), 7);
  EXPECT_EQ(PresetFieldToInt("-2147483648"), INT_MIN);
  // Whitespace, a doubled sign, decimals and values beyond int range all fail with the same
  // message, quoting the text.
  for (const char* bad : {"", "-", "+-1", "1.5", " 3", "3 ", "x", "99999999999"})
    EXPECT_EQ(ErrorOf([&] { PresetFieldToInt(bad); }), "'" + std::string(bad) + "' is not a valid integer value");
}

TEST(ConvolutionPresets, AddWritesOneCrLfLineAndLoadReadsItBack) {
  const fs::path file = PresetsFile("add");
  TConvolutionSettings defaults;
  EXPECT_TRUE(AddPreset(file, "Soft", defaults));
  // Default settings write 25 zero weights and divider 1, and each added line ends in CRLF.
  EXPECT_EQ(ReadFile(file), "Soft,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n");

  TConvolutionSettings sharpen;
  sharpen.Weights[12] = 9;
  sharpen.Weights[7] = -1;
  sharpen.Divider = 3;
  EXPECT_TRUE(AddPreset(file, "Sharpen", sharpen));
  // Names come back in file order, so the second preset added sits at position 1.
  EXPECT_EQ(ReadPresetNames(file), (std::vector<std::string>{"Soft", "Sharpen"}));
  TConvolutionSettings loaded;
  EXPECT_TRUE(LoadPreset(file, 1, loaded));
  EXPECT_EQ(loaded.Weights, sharpen.Weights);
  EXPECT_EQ(loaded.Divider, 3);
  EXPECT_FALSE(AddPreset(file, "", sharpen));  // an empty answer writes nothing
  EXPECT_EQ(ReadPresetNames(file).size(), 2u);
}

TEST(ConvolutionPresets, NamesWithACommaAreRefusedAndTheFileKept) {
  const fs::path file = PresetsFile("comma");
  WriteFile(file, Line("Keep", 0, 1) + "\r\n");
  const std::string before = ReadFile(file);
  // Both names are rejected with invalid_argument, and the byte comparison below shows the file is
  // left untouched.
  EXPECT_THROW(AddPreset(file, "Blur, strong", TConvolutionSettings{}), std::invalid_argument);
  EXPECT_THROW(AddPreset(file, "Two\r\nlines", TConvolutionSettings{}), std::invalid_argument);
  EXPECT_EQ(ReadFile(file), before);
}

TEST(ConvolutionPresets, MissingFile) {
  const fs::path file = PresetsFile("missing");
  EXPECT_TRUE(ReadPresetNames(file).empty());
  EXPECT_FALSE(DeletePreset(file, 0));
  EXPECT_FALSE(fs::exists(file));
  TConvolutionSettings s;
  EXPECT_FALSE(LoadPreset(file, -1, s));  // nothing selected
}

TEST(ConvolutionPresets, PositionsCountEmptyLinesAndAnyLineEnding) {
  const fs::path file = PresetsFile("empty-line");
  // The file starts with an empty line, uses LF, then CR, and has no final line ending; the empty
  // line is left out of the names list but still takes position 0.
  WriteFile(file, "\r\n" + Line("A", 1, 5) + "\n" + Line("B", 2, 6) + "\r" + Line("C", 3, 7));
  EXPECT_EQ(ReadPresetNames(file), (std::vector<std::string>{"A", "B", "C"}));
  TConvolutionSettings s;
  s.Weights[0] = 42;
  EXPECT_TRUE(LoadPreset(file, 0, s));  // the empty line: nothing changes
  EXPECT_EQ(s.Weights[0], 42);
  EXPECT_EQ(s.Divider, 1);
  EXPECT_TRUE(LoadPreset(file, 1, s));  // the second listed name loads "A"
  EXPECT_EQ(s.Weights[0], 1);
  EXPECT_EQ(s.Divider, 5);
  // Position 3 is "C", whose weights run from 3 to 27.
  EXPECT_TRUE(LoadPreset(file, 3, s));
  EXPECT_EQ(s.Weights[24], 27);
  // Position 4 is past the last line, and the message carries the index asked for.
  EXPECT_EQ(ErrorOf([&] { LoadPreset(file, 4, s); }), "List index out of bounds (4)");
}

TEST(ConvolutionPresets, BadFieldsStopWithTheirTextAfterStoringEarlierOnes) {
  const fs::path file = PresetsFile("bad");
  std::string bad = Line("Bad", 10, 1);
  // The field holding 12 is weight 2 of "Bad"; weights 0 and 1 are stored before parsing stops
  // there.
  bad.replace(bad.find(",12,"), 4, ",zz,");  // weight 2
  // Cutting off the last comma and value leaves 26 fields, so the divider is read as empty text
  // and fails.
  const std::string noDivider = Line("Short", 0, 1).substr(0, Line("Short", 0, 1).rfind(','));
  WriteFile(file, bad + "\r\n" + noDivider + "\r\nTiny,1,2,3\r\n" + Line("Big", 0, 999) + "\r\n" +
                      Line("Zero", 0, 0) + "\r\n");
  TConvolutionSettings s;
  EXPECT_EQ(ErrorOf([&] { LoadPreset(file, 0, s); }), "'zz' is not a valid integer value");
  EXPECT_EQ(s.Weights[0], 10);
  EXPECT_EQ(s.Weights[1], 11);
  // Weight 2 keeps its default 0 because loading stops at the bad field.
  EXPECT_EQ(s.Weights[2], 0);
  EXPECT_EQ(ErrorOf([&] { LoadPreset(file, 1, s); }), "'' is not a valid integer value");
  EXPECT_EQ(s.Weights[24], 24);  // every weight stored before the missing divider

  TConvolutionSettings kept;
  kept.Weights[5] = 8;
  EXPECT_TRUE(LoadPreset(file, 2, kept));  // too few fields: ignored
  EXPECT_EQ(kept.Weights[5], 8);
  EXPECT_TRUE(LoadPreset(file, 3, kept));
  // Divider 999 is stored as 255.
  EXPECT_EQ(kept.Divider, 255);
  EXPECT_TRUE(LoadPreset(file, 4, kept));
  // Divider 0 is stored as 1.
  EXPECT_EQ(kept.Divider, 1);
}

TEST(ConvolutionPresets, DeleteRemovesTheLineAtItsPosition) {
  const fs::path file = PresetsFile("delete");
  WriteFile(file, Line("A", 0, 1) + "\r\n" + Line("B", 0, 1) + "\r\n" + Line("C", 0, 1) + "\r\n");
  EXPECT_TRUE(DeletePreset(file, 1));
  // Deleting position 1 removes "B" and leaves the other lines byte for byte.
  EXPECT_EQ(ReadFile(file), Line("A", 0, 1) + "\r\n" + Line("C", 0, 1) + "\r\n");
  // "C" has moved up to position 1, so this deletes it and leaves a single line.
  EXPECT_TRUE(DeletePreset(file, 1));
  TConvolutionSettings s;
  // The list shown still holds the deleted name at position 1.
  EXPECT_EQ(ErrorOf([&] { LoadPreset(file, 1, s); }), "List index out of bounds (1)");
  EXPECT_EQ(ErrorOf([&] { DeletePreset(file, 5); }), "List index out of bounds (5)");
  // A negative position returns false instead of throwing, unlike an index past the end.
  EXPECT_FALSE(DeletePreset(file, -1));
}

TEST(ConvolutionPresets, AnUnreadableFileIsNotOverwritten) {
  // A folder where the file should be cannot be read as presets.
  const fs::path file = PresetsFile("unreadable");
  // A folder at the file's path cannot be read as presets, so AddPreset throws runtime_error
  // instead of replacing it.
  fs::create_directories(file / "inside");
  EXPECT_THROW(AddPreset(file, "New", TConvolutionSettings{}), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  EXPECT_THROW(ReadPresetNames(file), std::runtime_error);
}

}  // namespace
}  // namespace korvel
