/*
 * Keeps an INI-style settings file in memory as ordered sections of lines, serves lookups and
 * edits by case-insensitive section and key names, and writes the file back only when an edit
 * changed something. The constructor parses the file once; lines are clipped to kMaxLine and
 * trimmed, lines before the first section header are dropped, and lines without '=' are kept as
 * raw lines that are written back verbatim. Every edit that changes content sets modified_.
 * UpdateFile, which the destructor also calls with errors swallowed, writes Text() through
 * WriteFileSafely, and refuses when the file could not be read so that its unread content is not
 * replaced.
 */
#include "core/platform/ini_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/platform/safe_write.h"

namespace korvel {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  // Lengths must match first, so a name is never a prefix match.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Cuts a name to kMaxLine characters, the same limit applied to each line read.
std::string Clip(std::string_view s) { return std::string(s.substr(0, TBigIniFile::kMaxLine)); }

}  // namespace

// Accepts an optional sign followed by decimal digits, or hex digits after 0x or $; for example
// "$1F" gives 31 and "-0x10" gives -16. A sign after the prefix, inner spaces and trailing text
// all give nullopt.
std::optional<long long> ParseIniInteger(std::string_view text) {
  text = Trim(text);
  int base = 10;
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The size test keeps a lone "0x" in base 10, where parsing stops at 'x' and fails the end
  // check.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  unsigned long long magnitude = 0;
  // from_chars is given the digits only, since it accepts neither a sign for an unsigned type nor
  // a hex prefix.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Magnitudes above INT64_MAX are rejected, so the most negative 64-bit value cannot be read.
  if (magnitude > static_cast<unsigned long long>(INT64_MAX)) return std::nullopt;
  const auto v = static_cast<long long>(magnitude);
  return negative ? -v : v;
}

TBigIniFile::TBigIniFile(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  // A file that does not exist yet is not unreadable, so the first UpdateFile with changes creates
  // it.
  if (!std::filesystem::exists(path_, ec)) return;
  const std::uintmax_t size = std::filesystem::file_size(path_, ec);
  std::ifstream in(path_, std::ios::binary);
  // A size error, an oversized file or a failed open marks the file unreadable and keeps every
  // section empty.
  if (ec || size > kMaxFileSize || !in) {
    unreadable_ = true;
    return;
  }
  std::string raw;
  Section* current = nullptr;
  while (std::getline(in, raw)) {
    // Strips the carriage return of CRLF line endings.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // The line is cut to kMaxLine before trimming, so a long value loses its tail.
    const std::string_view line = Trim(std::string_view(raw).substr(0, kMaxLine));
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      // A repeated section header resolves to the first section with that name, so their lines
      // merge.
      current = &FindOrAdd(Trim(line.substr(1, line.size() - 2)));
      continue;
    }
    // Lines before the first header have no section and are dropped, so a later rewrite leaves
    // them out.
    if (!current) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      current->lines.push_back({std::string(line), {}, true});
    } else {
      // The split is at the first '=', so values may contain '='.
      current->lines.push_back({std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1))), false});
    }
  }
  // A read error discards everything parsed so far.
  if (in.bad()) {
    sections_.clear();
    unreadable_ = true;
  }
  // Parsing alone never counts as a change.
  modified_ = false;
}

TBigIniFile::~TBigIniFile() {
  try {
    // Saves any unsaved changes.
    UpdateFile();
  } catch (...) {
    // A settings file that cannot be written must not take anything else down.
  }
}

TBigIniFile::Section* TBigIniFile::Find(std::string_view section) {
  for (Section& s : sections_)
    if (SameName(s.name, section)) return &s;
  return nullptr;
}

const TBigIniFile::Section* TBigIniFile::Find(std::string_view section) const {
  for (const Section& s : sections_)
    if (SameName(s.name, section)) return &s;
  return nullptr;
}

TBigIniFile::Section& TBigIniFile::FindOrAdd(std::string_view section) {
  // A new section takes its clipped name and starts with no lines.
  if (Section* s = Find(section)) return *s;
  sections_.push_back({Clip(section), {}});
  return sections_.back();
}

std::optional<std::string> TBigIniFile::Value(std::string_view section, std::string_view key) const {
  const Section* s = Find(section);
  if (!s) return std::nullopt;
  // The first matching key wins; later duplicates are never read.
  for (const Line& l : s->lines)
    if (!l.raw && SameName(l.key, key)) return l.value;
  return std::nullopt;
}

long long TBigIniFile::ReadInteger(std::string_view section, std::string_view key, long long def) const {
  const auto v = Value(section, key);
  if (!v) return def;
  // An unparsable value gives the default, as a missing key does.
  return ParseIniInteger(*v).value_or(def);
}

std::string TBigIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const auto v = Value(section, key);
  return v ? *v : std::string(def);
}

bool TBigIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

std::vector<std::string> TBigIniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Section& s : sections_) names.push_back(s.name);
  return names;
}

void TBigIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Section& s = FindOrAdd(section);
  // A line holds the key, "=" and the value within the line limit.
  const std::string k = Clip(Trim(key));
  // Leaves room for the key and '=' so the line fits kMaxLine; a key of kMaxLine - 1 characters or
  // more gets room 0 and an empty value.
  const std::size_t room = kMaxLine > k.size() + 1 ? kMaxLine - k.size() - 1 : 0;
  // The value is cut before it is trimmed, so the stored value can be shorter than room.
  const std::string v(Trim(value.substr(0, room)));
  for (Line& l : s.lines) {
    if (!l.raw && SameName(l.key, k)) {
      // Writing the same value again leaves the file unmodified.
      if (l.value != v) {
        l.value = v;
        modified_ = true;
      }
      return;
    }
  }
  s.lines.push_back({k, v, false});
  modified_ = true;
}

void TBigIniFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
  WriteString(section, key, std::to_string(value));
}

void TBigIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TBigIniFile::DeleteKey(std::string_view section, std::string_view key) {
  Section* s = Find(section);
  if (!s) return;
  // Only the first line with that key is removed.
  const auto it = std::find_if(s->lines.begin(), s->lines.end(), [&](const Line& l) { return !l.raw && SameName(l.key, key); });
  if (it == s->lines.end()) return;
  s->lines.erase(it);
  modified_ = true;
}

void TBigIniFile::EraseSection(std::string_view section) {
  const auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return SameName(s.name, section); });
  if (it == sections_.end()) return;
  // A section without lines is never written out, so erasing it changes nothing on disk.
  if (!it->lines.empty()) modified_ = true;
  sections_.erase(it);
}

std::string TBigIniFile::Text() const {
  std::ostringstream out;
  for (const Section& s : sections_) {
    // Sections without lines are left out, including those created by FindOrAdd and never written
    // to.
    if (s.lines.empty()) continue;
    out << '[' << s.name << "]\r\n";
    for (const Line& l : s.lines) {
      out << l.key;
      // Raw lines hold their whole text in key and get no '='.
      if (!l.raw) out << '=' << l.value;
      out << "\r\n";
    }
    out << "\r\n";
  }
  return out.str();
}

void TBigIniFile::UpdateFile() {
  if (!modified_) return;
  // modified_ stays set after this throw, so a later call tries again.
  if (unreadable_)
    throw std::runtime_error("The settings file " + path_ + " could not be read, so it was left as it is");
  WriteFileSafely(path_, Text());
  modified_ = false;
}

}  // namespace korvel
