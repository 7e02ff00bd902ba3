/*
 * Tests SizePresets, which keeps named width and height pairs in an INI file. Each preset is a
 * section of its own with GBPix, ActWidEdit and ActHeiEdit keys, and the list of names is a
 * [Size_Presets] section with Count and numbered keys starting at 1. Add, Save and Delete change a
 * preset's section on disk at once, while the list section is written only by Close; a new
 * SizePresets reads the list back. Files use CRLF line ends with a blank line after each section.
 */
#include "core/paint/size_presets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/platform/ini_file.h"
#include "tests/support/files.h"
#include "tests/support/fixtures.h"

namespace korvel {
namespace {

using test::ReadAll;

TEST(SizePresets, NoFileMeansNoNamesAndClosingWritesCountZero) {
  const auto path = test::TempDir("presets-none") / "k.SizePre";
  SizePresets presets(path.string());
  EXPECT_TRUE(presets.Names().empty());
  presets.Close();
  // With no file, Close still writes the list section, with Count=0.
  EXPECT_EQ(ReadAll(path), "[Size_Presets]\r\nCount=0\r\n\r\n");
}

TEST(SizePresets, AddWritesTheSectionAtOnceAndTheListOnClose) {
  const auto path = test::TempDir("presets-add") / "k.SizePre";
  SizePresets presets(path.string());
  presets.Add("web", 800, 600);
  EXPECT_EQ(ReadAll(path), "[web]\r\nGBPix=1\r\nActWidEdit=800\r\nActHeiEdit=600\r\n\r\n");
  presets.Close();
  EXPECT_EQ(ReadAll(path),
            "[web]\r\nGBPix=1\r\nActWidEdit=800\r\nActHeiEdit=600\r\n\r\n[Size_Presets]\r\nCount=1\r\n1=web\r\n\r\n");
  SizePresets again(path.string());
  ASSERT_EQ(again.Names(), std::vector<std::string>{"web"});
  // SizeOf takes a 0-based index, while the list keys in the file start at 1.
  EXPECT_EQ(again.SizeOf(0), (std::pair<long long, long long>{800, 600}));
}

TEST(SizePresets, ADuplicateNameIsListedTwiceWithTheLatestSize) {
  const auto path = test::TempDir("presets-dup") / "k.SizePre";
  SizePresets presets(path.string());
  presets.Add("icon", 32, 32);
  // Both entries share one section, so the second Add overwrites the size both of them read.
  presets.Add("icon", 64, 48);
  ASSERT_EQ(presets.Names().size(), 2u);
  EXPECT_EQ(presets.SizeOf(0), presets.SizeOf(1));
  EXPECT_EQ(presets.SizeOf(0).first, 64);
}

TEST(SizePresets, DeleteErasesTheSectionAtOnceAndTheNameAtClose) {
  const auto path = test::TempDir("presets-del") / "k.SizePre";
  {
    SizePresets presets(path.string());
    presets.Add("a", 1, 2);
    presets.Add("b", 3, 4);
    presets.Close();
  }
  SizePresets presets(path.string());
  presets.Delete(0);
  // A separate TBigIniFile confirms that the section is gone from disk before Close is called.
  EXPECT_FALSE(TBigIniFile(path.string()).SectionExists("a"));
  presets.Close();  // the dialog closes (OK or Cancel)
  SizePresets reopened(path.string());
  EXPECT_EQ(reopened.Names(), std::vector<std::string>{"b"});
  EXPECT_EQ(reopened.SizeOf(0), (std::pair<long long, long long>{3, 4}));
}

TEST(SizePresets, MissingNamesAndSizesReadAsEmptyAndZero) {
  const auto path = test::TempDir("presets-missing") / "k.SizePre";
  std::ofstream(path, std::ios::binary) << "[Size_Presets]\r\nCount=3\r\n2=half\r\n\r\n[half]\r\nActWidEdit=12\r\n";
  SizePresets presets(path.string());
  // Count=3 with only key 2 present gives empty names at positions 0 and 2; the missing ActHeiEdit
  // reads as 0.
  EXPECT_EQ(presets.Names(), (std::vector<std::string>{"", "half", ""}));
  EXPECT_EQ(presets.SizeOf(1), (std::pair<long long, long long>{12, 0}));
  presets.Save(1, 5, 6);
  EXPECT_EQ(presets.SizeOf(1), (std::pair<long long, long long>{5, 6}));
  // An index past the end of the list is ignored.
  presets.Delete(7);  // nothing selected there: nothing happens
  EXPECT_EQ(presets.Names().size(), 3u);
}

TEST(SizePresets, AVeryLongNameIsCutSoThatItsPresetReadsBack) {
  const auto path = test::TempDir("presets-long") / "k.SizePre";
  {
    SizePresets presets(path.string());
    presets.Add("small", 16, 16);
    presets.Add(std::string(300, 'n'), 800, 600);
    presets.Close();
  }
  SizePresets presets(path.string());
  ASSERT_EQ(presets.Names().size(), 2u);
  // The length of the cut name is not fixed here, only that the stored name and its section agree
  // so the size reads back.
  EXPECT_EQ(presets.Names()[1], std::string(presets.Names()[1].size(), 'n'));
  EXPECT_TRUE(TBigIniFile(path.string()).SectionExists(presets.Names()[1]));
  EXPECT_EQ(presets.SizeOf(1), (std::pair<long long, long long>{800, 600}));
  // The other preset's section is left alone.
  EXPECT_EQ(ReadAll(path).rfind("[small]\r\nGBPix=1\r\nActWidEdit=16\r\nActHeiEdit=16\r\n\r\n", 0), 0u);
}

TEST(SizePresets, AGarbageCountDoesNotBuildAHugeList) {
  const auto path = test::TempDir("presets-garbage") / "k.SizePre";
  std::ofstream(path, std::ios::binary) << "[Size_Presets]\r\nCount=99999999999\r\n";
  SizePresets presets(path.string());
  // A Count far beyond the list's real size gives at most 10000 names.
  EXPECT_LE(presets.Names().size(), 10000u);
}

}  // namespace
}  // namespace korvel
