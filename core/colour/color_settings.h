#pragma once
// The colour settings file: section "ColorsTS" with the alpha, red, green
// and blue bytes of both current colours, written as decimal numbers.
#include <string>

#include "core/colour/current_colors.h"

namespace korvel {

inline constexpr const char* kColorSettingsExtension = ".setPre";

// Beside the executable, or in the user's configuration folder when the
// executable's folder is not writable.
std::string ColorSettingsPath();

// Reads both colours. A missing file, a missing key or a value that is not a
// number gives 0; values may be decimal, "0x" or "$" hex, and only their low
// byte counts. Never throws for the file's content.
void LoadColorSettings(const std::string& path, CurrentColors& colors);

// Writes the eight bytes. The file is rewritten only when a value differs
// from what it held, keeping its other sections and keys. Throws
// std::runtime_error when the file cannot be written; nothing else is lost.
void SaveColorSettings(const std::string& path, const CurrentColors& colors);

}  // namespace korvel
