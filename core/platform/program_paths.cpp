/*
 * Works out where the program's side files live. An override folder set through SetProgramFilesDir
 * wins. Otherwise the executable's own folder is used if it is writable, and the per-user
 * configuration folder if it is not. In each case the file is named after the executable.
 */
#include "core/platform/program_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace korvel {

namespace fs = std::filesystem;

namespace {
std::string g_overrideDir;
}

std::string ExecutablePath() {
  std::error_code ec;
  const fs::path p = fs::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, a bare program name stands in, so the stem is still
  // "korvelpaint".
  return ec ? std::string("korvelpaint") : p.string();
}

std::string UserConfigDir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative or empty XDG_CONFIG_HOME is ignored, and the path falls back to HOME, or to /tmp
  // when HOME is unset.
  if (xdg && *xdg == '/') return (fs::path(xdg) / "korvelpaint").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : "/tmp") / ".config" / "korvelpaint").string();
}

void SetProgramFilesDir(const std::string& dir) { g_overrideDir = dir; }

std::string FileBesideExecutable(const std::string& ext) {
  fs::path exe(ExecutablePath());
  const std::string name = exe.stem().string() + ext;
  // The override is not checked for existence or writability.
  if (!g_overrideDir.empty()) return (fs::path(g_overrideDir) / name).string();
  const fs::path dir = exe.parent_path();
  if (!dir.empty() && ::access(dir.c_str(), W_OK) == 0) return (dir / name).string();
  const fs::path config(UserConfigDir());
  std::error_code ec;
  // Failure to create the folder is ignored here; it only shows later, when the file is opened.
  fs::create_directories(config, ec);
  return (config / name).string();
}

}  // namespace korvel
