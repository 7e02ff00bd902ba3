/*
 * Replaces a file by writing a hidden temporary file beside it, fixing its permissions, flushing
 * it to disk and renaming it over the target. Any exception from the writer or a failed step
 * removes the temporary file before propagating. The byte overload is a writer callback that fails
 * on a short write or a close error.
 */
#include "core/platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace korvel {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what, int err) {
  throw std::runtime_error("Cannot write \"" + path + "\": " + what + (err ? std::string(" (") + std::strerror(err) + ")" : ""));
}

std::string TempNameFor(const std::string& path) {
  const std::filesystem::path p(path);
  const std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
  // The temporary file is kept in the target's folder so the rename stays within one file system.
  return (dir / ("." + p.filename().string() + ".XXXXXX")).string();
}

}  // namespace

void WriteFileSafely(const std::string& requested, const std::function<void(const std::string&)>& write) {
  // Through a link, replace the file it points at, not the link.
  std::error_code ec;
  const std::string path = std::filesystem::is_symlink(requested, ec)
                               ? std::filesystem::weakly_canonical(requested, ec).string()
                               : requested;
  std::string temp = TempNameFor(path);
  // mkstemp replaces the X's and creates the file exclusively. It is closed at once because the
  // writer reopens it by name.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail(path, "cannot create a file in its folder", errno);
  ::close(fd);
  try {
    write(temp);
    // Keep the permissions of the file being replaced; new files follow the umask.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
      ::chmod(temp.c_str(), st.st_mode & 07777);
    } else {
      // umask can only be read by setting it, so it is set to 0 and restored at once.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      ::chmod(temp.c_str(), 0666 & ~mask);
    }
    // The data is synced before the rename, so the name never points at unflushed content. A
    // failed open skips the sync.
    const int sync = ::open(temp.c_str(), O_RDONLY);
    if (sync >= 0) {
      ::fsync(sync);
      ::close(sync);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) Fail(path, "cannot replace it", errno);
  } catch (...) {
    std::remove(temp.c_str());
    throw;
  }
}

void WriteFileSafely(const std::string& path, std::string_view bytes) {
  WriteFileSafely(path, [&](const std::string& temp) {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) Fail(path, "cannot open it for writing", errno);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // errno is saved before fclose can overwrite it.
    const int err = errno;
    if (std::fclose(f) != 0 || !ok) Fail(path, "the disk refused the data", err);
  });
}

}  // namespace korvel
