#pragma once
// The convolution presets file: one preset a line, each line ended by CR LF,
// made of 27 fields separated by ",": the name, the 25 weights and the
// divider, as decimal integers. The path is the caller's.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects/convolve.h"

namespace korvel {

// The values of the engine's grid.
struct TConvolutionSettings {
  TConvolutionWeights Weights{};
  int Divider = 1;
};

// Cuts at every ","; an empty field between commas stays, an empty field
// after a final comma is dropped, an empty line has no fields.
std::vector<std::string> SplitPresetLine(std::string_view line);

// The decimal integer of a field, or std::invalid_argument
// "'<text>' is not a valid integer value".
int PresetFieldToInt(const std::string& field);

// The file's lines (lines end at CR LF, LF or CR; the last may be
// unterminated). Throws std::runtime_error when the file cannot be read.
std::vector<std::string> ReadPresetLines(const std::filesystem::path& path);

// The names to list: field 0 of every line that has a field, in file order.
// Empty when the file does not exist.
std::vector<std::string> ReadPresetNames(const std::filesystem::path& path);

// Loads the line at position index (every line counts, empty ones too) into
// settings: with the line split and one empty field appended, when there are
// at least 26 fields the weights come from fields 1..25 and the divider, put
// into 1..255, from field 26, in that order. A field that is not an integer
// throws after the fields before it were stored; a shorter line leaves
// settings alone. Returns false when nothing is selected (index < 0), true
// when the caller should execute. An index past the last line throws
// std::out_of_range "List index out of bounds (<index>)".
bool LoadPreset(const std::filesystem::path& path, int index, TConvolutionSettings& settings);

// The line for a preset: the name, then each weight and the divider, all
// separated by ",".
std::string PresetLine(std::string_view name, const TConvolutionSettings& settings);

// Appends a preset line, creating the file when it does not exist; a file
// that exists but cannot be read throws and is left as it is. Returns false,
// writing nothing, for an empty name. A name holding "," or a line break
// would corrupt its line and is refused with std::invalid_argument.
bool AddPreset(const std::filesystem::path& path, std::string_view name, const TConvolutionSettings& settings);

// Deletes the line at position index. Returns false, changing nothing, when
// index < 0 or the file does not exist; an index past the last line throws
// std::out_of_range "List index out of bounds (<index>)".
bool DeletePreset(const std::filesystem::path& path, int index);

}  // namespace korvel
