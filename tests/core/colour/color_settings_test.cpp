/*
 * Tests the loading and saving of the foreground and background colours. They are kept in a
 * "[ColorsTS]" section of a settings file, each colour as four byte keys A, R, G and B. Loading is
 * tried on a missing file and on odd values. Saving is tried on a round trip, on unchanged
 * colours, on keeping other sections, on a path that cannot be written and on where the file
 * lives. Load seeds the struct with nonzero values, so each test can see that loading replaced
 * them.
 */
#include "core/colour/color_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/platform/program_paths.h"
#include "tests/support/files.h"
#include "tests/support/fixtures.h"

namespace korvel {
namespace {

using test::ReadAll;
using test::WriteAll;

namespace fs = std::filesystem;

CurrentColors Load(const fs::path& p) {
  CurrentColors c{0x12345678, 0x9ABCDEF0};  // overwritten by the load
  LoadColorSettings(p.string(), c);
  return c;
}

TEST(ColorSettings, NoFileGivesTransparentBlack) {
  const auto dir = test::TempDir("colors-none");
  const CurrentColors c = Load(dir / "k.setPre");
  EXPECT_EQ(c.ForeColor, 0u);
  EXPECT_EQ(c.BackColor, 0u);
  // A missing file reads as zeros, and loading does not create it.
  EXPECT_FALSE(fs::exists(dir / "k.setPre"));
}

TEST(ColorSettings, ReadsDecimalHexAndTheLowByte) {
  const auto dir = test::TempDir("colors-read");
  WriteAll(dir / "k.setPre",
           "[ColorsTS]\r\nForegroundColor_A=0xFF\r\nForegroundColor_R=300\r\nForegroundColor_G=$10\r\n"
           "ForegroundColor_B=-1\r\nBackgroundColor_A=12abc\r\nBackgroundColor_R=\r\nbackgroundcolor_g=7\r\n\r\n");
  const CurrentColors c = Load(dir / "k.setPre");
  // "0xFF" and "$10" are read as hex. 300 keeps only its low byte, 300 - 256 = 44, and -1 keeps
  // 0xFF. Color32 takes R, G, B and then A.
  EXPECT_EQ(c.ForeColor, Color32(44, 0x10, 0xFF, 0xFF));
  // Not a number, empty and missing read as 0; key names match in any case.
  EXPECT_EQ(c.BackColor, Color32(0, 7, 0, 0));
}

TEST(ColorSettings, RoundTripKeepsAlphaAndWritesDecimalKeysInOrder) {
  const auto dir = test::TempDir("colors-round");
  const fs::path p = dir / "k.setPre";
  SaveColorSettings(p.string(), {Color32(1, 2, 3, 0), Color32(255, 128, 0, 200)});
  // Saving writes CRLF line ends and decimal values. It writes A, R, G and B for the foreground,
  // then the same for the background, and closes the section with a blank line.
  EXPECT_EQ(ReadAll(p),
            "[ColorsTS]\r\nForegroundColor_A=0\r\nForegroundColor_R=1\r\nForegroundColor_G=2\r\nForegroundColor_B=3\r\n"
            "BackgroundColor_A=200\r\nBackgroundColor_R=255\r\nBackgroundColor_G=128\r\nBackgroundColor_B=0\r\n\r\n");
  const CurrentColors c = Load(p);
  EXPECT_EQ(c.ForeColor, Color32(1, 2, 3, 0));
  EXPECT_EQ(c.BackColor, Color32(255, 128, 0, 200));
}

TEST(ColorSettings, UnchangedColoursLeaveTheFileUntouched) {
  const auto dir = test::TempDir("colors-same");
  const fs::path p = dir / "k.setPre";
  // Written by hand: other line ends and an extra section, which a rewrite would not keep as is.
  const std::string text =
      "[Other]\nkeep=me\n[ColorsTS]\nForegroundColor_A=255\nForegroundColor_R=10\nForegroundColor_G=20\n"
      "ForegroundColor_B=30\nBackgroundColor_A=0\nBackgroundColor_R=0\nBackgroundColor_G=0\nBackgroundColor_B=0\n";
  WriteAll(p, text);
  const auto before = fs::last_write_time(p);
  // The colours just loaded equal what the file holds, so saving must skip the write: both the
  // text and the modification time stay as they were.
  SaveColorSettings(p.string(), Load(p));
  EXPECT_EQ(ReadAll(p), text);
  EXPECT_EQ(fs::last_write_time(p), before);
}

TEST(ColorSettings, AChangedColourKeepsOtherSectionsAndKeys) {
  const auto dir = test::TempDir("colors-keep");
  const fs::path p = dir / "k.setPre";
  WriteAll(p, "[Other]\nkeep=me\n[ColorsTS]\nExtra=1\nForegroundColor_R=10\n");
  CurrentColors c = Load(p);
  c.ForeColor = Color32(10, 0, 0, 255);
  SaveColorSettings(p.string(), c);
  const std::string text = ReadAll(p);
  // rfind with position 0 tests for a prefix. The other section and the existing Extra and R keys
  // come first in their old order, now with CRLF ends and a blank line between the sections. The
  // new A key is written after them.
  EXPECT_EQ(text.rfind("[Other]\r\nkeep=me\r\n\r\n[ColorsTS]\r\nExtra=1\r\nForegroundColor_R=10\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("ForegroundColor_A=255\r\n"), std::string::npos) << text;
}

TEST(ColorSettings, AFileThatCannotBeWrittenThrowsAndKeepsTheOldOne) {
  const auto dir = test::TempDir("colors-fail");
  // A path below a regular file cannot be created, whoever runs the test.
  WriteAll(dir / "plain", "x");
  // "plain" is a regular file, so the settings file below it cannot be created. The save must
  // throw std::runtime_error and leave that file's content alone.
  EXPECT_THROW(SaveColorSettings((dir / "plain" / "k.setPre").string(), {1, 2}), std::runtime_error);
  EXPECT_EQ(ReadAll(dir / "plain"), "x");
}

TEST(ColorSettings, PathIsBesideTheProgram) {
  const auto dir = test::TempDir("colors-path");
  SetProgramFilesDir(dir.string());
  const std::string path = ColorSettingsPath();
  // The folder is reset right after the path is read, so the changed setting does not carry over
  // into other tests.
  SetProgramFilesDir("");
  EXPECT_EQ(fs::path(path).parent_path(), dir);
  EXPECT_EQ(fs::path(path).extension(), ".setPre");
}

}  // namespace
}  // namespace korvel
