#pragma once
// Where the program finds the small files that live beside its executable
// (colour settings, size presets, convolution presets, help).
#include <string>

namespace korvel {

// Full path of the running executable.
std::string ExecutablePath();

// The executable's path with its extension (if any) replaced by ext, e.g.
// ".setPre". When the executable's folder is not writable, the same file name
// under $XDG_CONFIG_HOME/korvelpaint/ (created on demand) instead.
std::string FileBesideExecutable(const std::string& ext);

// The per-user configuration folder, $XDG_CONFIG_HOME/korvelpaint or
// ~/.config/korvelpaint (not created).
std::string UserConfigDir();

// Tests and portable installs: use this folder instead of the executable's.
// An empty string restores the default.
void SetProgramFilesDir(const std::string& dir);

}  // namespace korvel
