/*
 * Drives TBigIniFile against real files in temporary folders made per test. The tests cover number
 * parsing and case-blind lookups. They also check that writes happen only on a change and keep
 * everything else in the file. Changes reach the disk when an instance leaves its scope or when
 * UpdateFile is called, so the tests close each scope before reading a file back. A file that
 * could not be loaded must never be replaced, and errors name the path.
 */
#include "core/platform/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/files.h"
#include "tests/support/fixtures.h"

namespace korvel {
namespace {

using test::ReadAll;
using test::WriteAll;

TEST(IniFile, ParsesNumbersInEveryAcceptedForm) {
  struct Case { const char* text; std::optional<long long> value; };
  // Hex takes a 0x or $ prefix, and spaces around the number are allowed. Trailing junk, a bare
  // prefix or a value beyond long long gives no value, while 300 is returned as is with no byte
  // range applied.
  for (const Case& c : {Case{"42", 42}, Case{"-7", -7}, Case{"0xFF", 255}, Case{"$1f", 31}, Case{" 12 ", 12},
                        Case{"300", 300}, Case{"", std::nullopt}, Case{"abc", std::nullopt}, Case{"12x", std::nullopt},
                        Case{"0x", std::nullopt}, Case{"99999999999999999999999", std::nullopt}}) {
    EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase) {
  const auto dir = test::TempDir("ini-read");
  // Line endings mix CRLF and LF. The key before any header does not create a section of its name.
  WriteAll(dir / "a.ini", "stray=1\r\n[Colors]\r\nFore=0x10\nback = 5 \r\nbad=zz\r\n\r\n[other]\nx=y\n");
  const TBigIniFile ini((dir / "a.ini").string());
  EXPECT_EQ(ini.ReadInteger("COLORS", "fore", 0), 16);
  EXPECT_EQ(ini.ReadInteger("colors", "BACK", 0), 5);
  // An unparseable value falls back to the default, as a missing key does.
  EXPECT_EQ(ini.ReadInteger("colors", "bad", 3), 3);
  EXPECT_EQ(ini.ReadInteger("colors", "missing", 9), 9);
  EXPECT_EQ(ini.ReadString("Other", "X", ""), "y");
  EXPECT_FALSE(ini.SectionExists("stray"));
  // A file that does not exist reads as empty and gives defaults.
  const TBigIniFile none((dir / "none.ini").string());
  EXPECT_EQ(none.ReadInteger("a", "b", 0), 0);
}

TEST(IniFile, WritesOnlyWhenSomethingChangedAndKeepsOrderAndOtherContent) {
  const auto dir = test::TempDir("ini-write");
  const auto path = dir / "s.ini";
  WriteAll(path, "[Keep]\r\nraw line\r\nA=1\r\n\r\n[ColorsTS]\r\nR=5\r\nG=6\r\n\r\n");
  // Recorded to prove that writing an unchanged value causes no write at all.
  const auto before = std::filesystem::last_write_time(path);
  {
    TBigIniFile ini(path.string());
    ini.WriteInteger("colorsts", "R", 5);  // same value: no write
    EXPECT_FALSE(ini.Modified());
  }
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
  {
    TBigIniFile ini(path.string());
    ini.WriteInteger("ColorsTS", "R", 7);  // keeps its place
    ini.WriteInteger("ColorsTS", "B", 8);  // goes to the end
    ini.WriteBool("New", "Flag", true);
  }
  // B joins the end of its section, before the blank line. The new section goes after the last
  // one, and every section ends in a blank line.
  EXPECT_EQ(ReadAll(path),
            "[Keep]\r\nraw line\r\nA=1\r\n\r\n[ColorsTS]\r\nR=7\r\nG=6\r\nB=8\r\n\r\n[New]\r\nFlag=1\r\n\r\n");
  {
    TBigIniFile ini(path.string());
    ini.DeleteKey("colorsts", "g");
    // Lower-case names still match, so the G key is removed and so is the whole Keep section, raw
    // line included.
    ini.EraseSection("keep");
  }
  EXPECT_EQ(ReadAll(path), "[ColorsTS]\r\nR=7\r\nB=8\r\n\r\n[New]\r\nFlag=1\r\n\r\n");
}

TEST(IniFile, AFailedWriteToAMissingFolderThrowsWithTheName) {
  TBigIniFile ini("/nonexistent-folder-for-korvel/x.ini");
  // The write itself is deferred until UpdateFile, which throws with the path in its message.
  ini.WriteInteger("A", "b", 1);
  try {
    ini.UpdateFile();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-folder-for-korvel/x.ini"), std::string::npos);
  }
}

TEST(IniFile, LongLinesAreCutAtTheLineLimit) {
  const auto dir = test::TempDir("ini-long");
  {
    TBigIniFile ini((dir / "l.ini").string());
    // 400 characters are longer than the line limit. The value is written here and then reloaded
    // by a second instance.
    ini.WriteString("S", "k", std::string(400, 'v'));
  }
  const TBigIniFile ini((dir / "l.ini").string());
  EXPECT_EQ(ini.ReadString("S", "k", "").size(), TBigIniFile::kMaxLine - 2);
}

TEST(IniFile, AFileThatCannotBeReadIsNeverOverwritten) {
  const auto dir = test::TempDir("ini-unreadable");
  // Far larger than any settings file, and a folder where the file should be.
  const std::string huge = "[ColorsTS]\r\nForegroundColor_R=7\r\n" + std::string(17 << 20, ';');
  WriteAll(dir / "huge.ini", huge);
  std::filesystem::create_directory(dir / "folder.ini");
  for (const char* name : {"huge.ini", "folder.ini"}) {
    const std::string path = (dir / name).string();
    TBigIniFile ini(path);
    // Neither the oversized file nor the folder is loaded, so the key comes back as the default 0.
    EXPECT_EQ(ini.ReadInteger("ColorsTS", "ForegroundColor_R", 0), 0) << name;
    ini.WriteInteger("ColorsTS", "ForegroundColor_R", 9);
    try {
      ini.UpdateFile();
      ADD_FAILURE() << name << ": expected an error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  // The oversized file is unchanged byte for byte, and the folder still stands.
  EXPECT_EQ(ReadAll(dir / "huge.ini"), huge);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.ini"));
}

}  // namespace
}  // namespace korvel
