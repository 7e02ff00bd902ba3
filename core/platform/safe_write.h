#pragma once
// Replacing a file without ever leaving it half written: the new content goes
// to a temporary file in the same folder, which is renamed over the target
// only once it is complete and flushed.
#include <functional>
#include <string>
#include <string_view>

namespace korvel {

// Throws std::runtime_error naming the file when it cannot be written; the
// old file, if any, is then untouched and no temporary file is left behind.
void WriteFileSafely(const std::string& path, std::string_view bytes);

// As above, with the content produced by write(tempPath), which may throw.
void WriteFileSafely(const std::string& path, const std::function<void(const std::string& tempPath)>& write);

}  // namespace korvel
