/*
 * Reads and writes both current colours in the settings file's ColorsTS section, one key per byte,
 * named as a prefix plus _A, _R, _G or _B. Loading assigns straight into CurrentColors. Saving
 * writes all eight values, then flushes the file, and turns a failed flush into a runtime_error
 * that names the path.
 */
#include "core/colour/color_settings.h"

#include <array>
#include <stdexcept>

#include "core/platform/ini_file.h"
#include "core/platform/program_paths.h"

namespace korvel {

namespace {

constexpr const char* kSection = "ColorsTS";

// Alpha, red, green, blue: the order of the file and of the writes.
std::array<std::string, 4> Keys(const char* prefix) {
  return {std::string(prefix) + "_A", std::string(prefix) + "_R", std::string(prefix) + "_G",
          std::string(prefix) + "_B"};
}

TColor32 ReadColor(const TBigIniFile& ini, const char* prefix) {
  const auto keys = Keys(prefix);
  // Only the low byte counts, so a stored 300 reads as 44. Keys that are absent read as 0.
  auto byte = [&](const std::string& key) { return static_cast<std::uint8_t>(ini.ReadInteger(kSection, key, 0) & 0xFF); };
  // keys[0] is alpha, so it is passed last, after red, green and blue.
  return Color32(byte(keys[1]), byte(keys[2]), byte(keys[3]), byte(keys[0]));
}

void WriteColor(TBigIniFile& ini, const char* prefix, TColor32 c) {
  const auto keys = Keys(prefix);
  ini.WriteInteger(kSection, keys[0], AlphaComponent(c));
  ini.WriteInteger(kSection, keys[1], RedComponent(c));
  ini.WriteInteger(kSection, keys[2], GreenComponent(c));
  ini.WriteInteger(kSection, keys[3], BlueComponent(c));
}

}  // namespace

std::string ColorSettingsPath() { return FileBesideExecutable(kColorSettingsExtension); }

void LoadColorSettings(const std::string& path, CurrentColors& colors) {
  const TBigIniFile ini(path);
  colors.ForeColor = ReadColor(ini, "ForegroundColor");
  colors.BackColor = ReadColor(ini, "BackgroundColor");
}

void SaveColorSettings(const std::string& path, const CurrentColors& colors) {
  TBigIniFile ini(path);
  WriteColor(ini, "ForegroundColor", colors.ForeColor);
  WriteColor(ini, "BackgroundColor", colors.BackColor);
  // Only UpdateFile is guarded. Anything thrown by the writes above reaches the caller unchanged.
  try {
    ini.UpdateFile();
  } catch (const std::exception& e) {
    throw std::runtime_error("The colours could not be saved to " + path + ": " + e.what());
  }
}

}  // namespace korvel
