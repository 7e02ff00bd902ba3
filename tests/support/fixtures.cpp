/*
 * Provides the fixtures folder and temporary folders for single tests. All temporary folders sit
 * under one root named after the process id. The root is created on first use and removed when
 * static objects are destroyed at exit.
 */
#include "tests/support/fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace korvel::test {

std::filesystem::path FixturesDir() {
  // The environment variable takes precedence and is returned without checking that it exists.
  if (const char* env = std::getenv("KORVEL_FIXTURES")) return env;
  std::filesystem::path p = KORVEL_FIXTURES_DIR;
  std::error_code ec;
  // The build-time path is returned in canonical form only when it is a folder; otherwise the
  // empty path tells callers to skip.
  return std::filesystem::is_directory(p, ec) ? std::filesystem::canonical(p, ec) : std::filesystem::path{};
}

namespace {
struct TempRoot {
  std::filesystem::path path;
  TempRoot() {
    // The process id keeps runs that overlap in time from sharing a root.
    path = std::filesystem::temp_directory_path() / ("korvel-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
  }
  ~TempRoot() {
    std::error_code ec;
    // Errors are ignored, so removal at exit cannot throw.
    std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

std::filesystem::path TempDir(const std::string& name) {
  // Constructed on the first call only.
  static TempRoot root;
  std::filesystem::path p = root.path / name;
  std::error_code ec;
  // Clearing a folder left by an earlier call with the same name makes each call return an empty
  // folder.
  std::filesystem::remove_all(p, ec);
  // Without an error code, create_directories throws if it fails.
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace korvel::test
