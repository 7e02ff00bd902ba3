#pragma once
// Paths of the third-party sample images; tests skip when they are absent.
#include <filesystem>
#include <string>

namespace korvel::test {

// ../shared/fixtures beside the project, or "" when it does not exist.
std::filesystem::path FixturesDir();
// A fresh, empty temporary folder for one test, removed at process exit.
std::filesystem::path TempDir(const std::string& name);

}  // namespace korvel::test

// Skips the current test when the fixtures folder (or sub) is missing.
#define KORVEL_REQUIRE_FIXTURES(sub)                                                   \
  do {                                                                                 \
    if (::korvel::test::FixturesDir().empty() ||                                       \
        !std::filesystem::exists(::korvel::test::FixturesDir() / (sub)))               \
      GTEST_SKIP() << "third-party fixtures not found: " << (sub);                     \
  } while (0)
