/*
 * Reads and rewrites the presets file as whole text. ReadPresetLines loads every line,
 * SplitPresetLine cuts each one at commas and PresetFieldToInt parses the numbers. AddPreset and
 * DeletePreset edit the line list in memory and hand it to WritePresetLines, which replaces the
 * file through WriteFileSafely. Every operation reopens the file, so nothing is kept between
 * calls.
 */
#include "core/effects/convolution_presets.h"

#include "core/platform/safe_write.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/platform/safe_write.h"

namespace korvel {

namespace {

// A presets file is a few lines; anything this large is not one.
constexpr std::uintmax_t kMaxPresetsFileSize = 16u << 20;

std::runtime_error CannotOpen(const std::filesystem::path& path) {
  return std::runtime_error("Cannot open file \"" + path.string() + "\"");
}

std::out_of_range IndexOutOfBounds(long long index) {
  return std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& FieldAt(const std::vector<std::string>& fields, std::size_t i) {
  if (i >= fields.size()) throw IndexOutOfBounds(static_cast<long long>(i));
  return fields[i];
}

bool PresetsFileExists(const std::filesystem::path& path) {
  std::error_code ec;
  // An error while checking counts as absent, so an unreadable path is treated like a missing
  // file.
  return std::filesystem::exists(path, ec);
}

// CR LF line endings; the old file stays whole when writing fails.
void WritePresetLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string text;
  // Every line gets CR LF, the last one too; an empty list writes an empty file.
  for (const std::string& line : lines) text += line + "\r\n";
  WriteFileSafely(path.string(), text);
}

}  // namespace

std::vector<std::string> SplitPresetLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Trace "a,,b,": the fields are a, an empty field and b; the loop stops when start reaches the
  // end, so no field follows the final comma.
  while (start < line.size()) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.emplace_back(line.substr(start));
      break;
    }
    fields.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  return fields;
}

int PresetFieldToInt(const std::string& field) {
  const char* first = field.data();
  const char* last = field.data() + field.size();
  // One leading "+" is skipped; "+-5" is then refused by the sign test below, while "-5" parses.
  if (first != last && *first == '+') ++first;
  int value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  // Empty text, a lone "+", trailing characters and values outside int all throw.
  if (first == last || ec != std::errc() || end != last || (first != field.data() && *first == '-'))
    throw std::invalid_argument("'" + field + "' is not a valid integer value");
  return value;
}

std::vector<std::string> ReadPresetLines(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A missing file fails here as well, with CannotOpen.
  if (ec) throw CannotOpen(path);
  if (size > kMaxPresetsFileSize) throw std::runtime_error("File \"" + path.string() + "\" is too large for presets");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CannotOpen(path);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw CannotOpen(path);

  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // CR LF counts as one break, so "a\r\nb" gives two lines; "a\n\nb" gives an empty middle line,
    // and a final break adds no empty line.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> ReadPresetNames(const std::filesystem::path& path) {
  std::vector<std::string> names;
  if (!PresetsFileExists(path)) return names;
  for (const std::string& line : ReadPresetLines(path)) {
    std::vector<std::string> fields = SplitPresetLine(line);
    // Empty lines have no field and so list no name, though LoadPreset and DeletePreset still
    // count them by position.
    if (!fields.empty()) names.push_back(std::move(fields[0]));
  }
  return names;
}

bool LoadPreset(const std::filesystem::path& path, int index, TConvolutionSettings& settings) {
  if (index < 0) return false;
  const std::vector<std::string> lines = ReadPresetLines(path);
  if (static_cast<std::size_t>(index) >= lines.size()) throw IndexOutOfBounds(index);
  std::vector<std::string> fields = SplitPresetLine(lines[index]);
  // With the extra field a full 27-field line has 28 fields, and the divider is field 26. A line
  // of 25 or 26 fields passes the size test, then throws invalid_argument on the empty appended
  // field.
  fields.emplace_back();
  if (fields.size() >= 26) {
    for (std::size_t k = 0; k < settings.Weights.size(); ++k) settings.Weights[k] = PresetFieldToInt(fields[k + 1]);
    settings.Divider = ClampDivider(PresetFieldToInt(FieldAt(fields, 26)));
  }
  return true;
}

std::string PresetLine(std::string_view name, const TConvolutionSettings& settings) {
  std::string line(name);
  for (std::int32_t weight : settings.Weights) line += "," + std::to_string(weight);
  line += "," + std::to_string(settings.Divider);
  return line;
}

bool AddPreset(const std::filesystem::path& path, std::string_view name, const TConvolutionSettings& settings) {
  if (name.empty()) return false;
  if (name.find_first_of(",\r\n") != std::string_view::npos)
    throw std::invalid_argument("A preset name cannot contain a comma or a line break");
  // A missing file starts a new list; one that exists but cannot be read
  // raises rather than being overwritten with the new line alone.
  std::vector<std::string> lines;
  if (PresetsFileExists(path)) lines = ReadPresetLines(path);
  lines.push_back(PresetLine(name, settings));
  WritePresetLines(path, lines);
  return true;
}

bool DeletePreset(const std::filesystem::path& path, int index) {
  if (index < 0 || !PresetsFileExists(path)) return false;
  std::vector<std::string> lines = ReadPresetLines(path);
  if (static_cast<std::size_t>(index) >= lines.size()) throw IndexOutOfBounds(index);
  // Removing the only line writes an empty file; it does not delete the file.
  lines.erase(lines.begin() + index);
  WritePresetLines(path, lines);
  return true;
}

}  // namespace korvel
