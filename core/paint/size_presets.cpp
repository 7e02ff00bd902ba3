/*
 * Reads the preset name list from the INI file once and edits it in memory. Add, Save and Delete
 * write or erase the preset's own section at once; each opens the file afresh and flushes it with
 * UpdateFile. Only Close rewrites the list section, and it also removes stale numbered keys.
 * storedCount_ holds how many list keys the file had after the last read or Close.
 */
#include "core/paint/size_presets.h"

#include <algorithm>

#include "core/platform/ini_file.h"

namespace korvel {

namespace {
constexpr const char* kList = "Size_Presets";
// A garbage count must not make us build a huge list.
constexpr long long kMaxNames = 10000;
// Names are cut so that both of their lines fit the INI line limit: the
// section line "[name]" and the longest list line "10000=name".
constexpr std::size_t kMaxNameLength = TBigIniFile::kMaxLine - 6;
}  // namespace

SizePresets::SizePresets(std::string path) : path_(std::move(path)) {
  const TBigIniFile ini(path_);
  // Count is clamped, so a negative value reads as no names and a huge one as at most kMaxNames; a
  // missing numbered key yields an empty name.
  storedCount_ = std::clamp(ini.ReadInteger(kList, "Count", 0), 0LL, kMaxNames);
  for (long long i = 1; i <= storedCount_; ++i) names_.push_back(ini.ReadString(kList, std::to_string(i), ""));
}

std::pair<long long, long long> SizePresets::SizeOf(int index) const {
  if (index < 0 || index >= static_cast<int>(names_.size())) return {0, 0};
  const TBigIniFile ini(path_);
  // Each call reads a fresh copy of the file and looks the section up by name, so changes made
  // through another object on the same path are seen.
  return {ini.ReadInteger(names_[index], "ActWidEdit", 0), ini.ReadInteger(names_[index], "ActHeiEdit", 0)};
}

void SizePresets::WriteSection(const std::string& name, long long width, long long height) const {
  TBigIniFile ini(path_);
  ini.WriteBool(name, "GBPix", true);
  ini.WriteInteger(name, "ActWidEdit", width);
  ini.WriteInteger(name, "ActHeiEdit", height);
  ini.UpdateFile();
}

void SizePresets::Add(const std::string& name, long long width, long long height) {
  // Empty names are ignored. A duplicate is appended and shares one section with the earlier
  // entry.
  if (name.empty()) return;
  const std::string cut = name.substr(0, kMaxNameLength);
  names_.push_back(cut);
  WriteSection(cut, width, height);
}

void SizePresets::Delete(int index) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return;
  const std::string name = names_[index];
  names_.erase(names_.begin() + index);
  TBigIniFile ini(path_);
  // Erases by name, so a duplicate still in the list loses its section too, and SizeOf then gives
  // 0, 0 for it.
  ini.EraseSection(name);
  ini.UpdateFile();
}

void SizePresets::Save(int index, long long width, long long height) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return;
  WriteSection(names_[index], width, height);
}

void SizePresets::Close() {
  TBigIniFile ini(path_);
  const long long oldCount = std::clamp(ini.ReadInteger(kList, "Count", 0), 0LL, kMaxNames);
  ini.WriteInteger(kList, "Count", static_cast<long long>(names_.size()));
  // Deletes keys up to the larger of the file's current count and storedCount_, so no stale entry
  // survives. A file holding 5 names closed with 3 loses keys 4 and 5, and keys 1 to 3 are then
  // written afresh.
  for (long long i = 1; i <= std::max(oldCount, storedCount_); ++i) ini.DeleteKey(kList, std::to_string(i));
  for (std::size_t i = 0; i < names_.size(); ++i) ini.WriteString(kList, std::to_string(i + 1), names_[i]);
  ini.UpdateFile();
  storedCount_ = static_cast<long long>(names_.size());
}

}  // namespace korvel
