#pragma once
// The named image sizes of the New dialog, kept in an INI file: section
// "Size_Presets" lists the names ("Count", "1".."Count"), and one section per
// name holds "GBPix" = 1, "ActWidEdit" and "ActHeiEdit". Preset sections are
// written at once; the name list only by Close().
#include <string>
#include <utility>
#include <vector>

namespace korvel {

class SizePresets {
 public:
  // Reads the name list from the file at path (a missing file: no names).
  explicit SizePresets(std::string path);

  const std::vector<std::string>& Names() const { return names_; }
  // Width and height of the preset at index; 0 for a missing key.
  std::pair<long long, long long> SizeOf(int index) const;
  // Appends the name (also when already listed; a very long one is cut to fit
  // a line of the file) and writes its section.
  void Add(const std::string& name, long long width, long long height);
  // Removes the name from the list and erases its section.
  void Delete(int index);
  // Writes the section of the preset at index again.
  void Save(int index, long long width, long long height);
  // Rewrites the name list.
  void Close();

 private:
  void WriteSection(const std::string& name, long long width, long long height) const;
  std::string path_;
  std::vector<std::string> names_;
  long long storedCount_ = 0;
};

}  // namespace korvel
