#pragma once
// INI text files kept whole in memory: "[Section]" lines open sections,
// other non-empty lines are key=value lines of the current section, lines
// before the first section are ignored. Section and key names match without
// regard to case. Sections keep the order they were read or created in, a new
// key goes to the end of its section, a changed key keeps its place. The file
// is written back, whole, only when something was added, removed or changed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class TBigIniFile {
 public:
  static constexpr std::size_t kMaxLine = 255;
  // No settings file comes near this; anything larger is not one of ours.
  static constexpr std::uintmax_t kMaxFileSize = 16u << 20;

  // Reads the file if it exists; a missing file is empty. A file that exists
  // but cannot be read (or is larger than kMaxFileSize) reads as empty too,
  // and is never overwritten: UpdateFile throws instead.
  explicit TBigIniFile(std::string path);
  // Writes pending changes; errors are swallowed here, call UpdateFile to see them.
  ~TBigIniFile();
  TBigIniFile(const TBigIniFile&) = delete;
  TBigIniFile& operator=(const TBigIniFile&) = delete;

  const std::string& FileName() const { return path_; }

  // Decimal, or hexadecimal with "0x" or "$"; anything else gives def.
  long long ReadInteger(std::string_view section, std::string_view key, long long def) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  bool SectionExists(std::string_view section) const;
  std::vector<std::string> SectionNames() const;

  void WriteInteger(std::string_view section, std::string_view key, long long value);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void DeleteKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);

  bool Modified() const { return modified_; }
  // Writes the file now if it changed (through a temporary file and a rename,
  // so a failed write leaves the old file). Throws std::runtime_error on failure.
  void UpdateFile();
  // The text the file would hold.
  std::string Text() const;

 private:
  struct Line {
    std::string key;
    std::string value;
    bool raw = false;  // a line without "=", kept as it was
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };
  Section* Find(std::string_view section);
  const Section* Find(std::string_view section) const;
  Section& FindOrAdd(std::string_view section);

  std::string path_;
  std::vector<Section> sections_;
  bool modified_ = false;
  bool unreadable_ = false;  // exists, but its content could not be read
};

// Parses a settings number: decimal (optionally signed), "0x..." or "$..." hex.
std::optional<long long> ParseIniInteger(std::string_view text);

}  // namespace korvel
