/*
 * Checks WriteFileSafely in three cases. A file is replaced whole. A writer callback that throws
 * leaves the previous content and no extra file in the folder. Writing through a symbolic link
 * updates the target and keeps the link.
 */
#include "core/platform/safe_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/files.h"
#include "tests/support/fixtures.h"

namespace korvel {
namespace {

using test::ReadAll;

TEST(SafeWrite, ReplacesTheFileWhole) {
  const auto dir = test::TempDir("safe-ok");
  WriteFileSafely((dir / "f").string(), "old");
  WriteFileSafely((dir / "f").string(), "new content");
  EXPECT_EQ(ReadAll(dir / "f"), "new content");
  // There is exactly one entry in the folder, so no temporary file was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST(SafeWrite, AWriterThatFailsLeavesTheOldFileAndNoTemporary) {
  const auto dir = test::TempDir("safe-fail");
  WriteFileSafely((dir / "f").string(), "precious");
  // The callback gets a temporary path, writes part of the data and throws, and the error reaches
  // the caller.
  EXPECT_THROW(WriteFileSafely((dir / "f").string(),
                               [](const std::string& temp) {
                                 std::ofstream(temp, std::ios::binary) << "half";
                                 throw std::runtime_error("disk full");
                               }),
               std::runtime_error);
  EXPECT_EQ(ReadAll(dir / "f"), "precious");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST(SafeWrite, WritesThroughALinkToItsTarget) {
  const auto dir = test::TempDir("safe-link");
  WriteFileSafely((dir / "target").string(), "a");
  std::filesystem::create_symlink(dir / "target", dir / "link");
  WriteFileSafely((dir / "link").string(), "b");
  // The link is still a link after the write, and the new content is in its target.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
  EXPECT_EQ(ReadAll(dir / "target"), "b");
}

}  // namespace
}  // namespace korvel
