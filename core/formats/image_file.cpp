/*
 * Loads whole regular files into memory and writes encoded bytes through WriteFileSafely. It moves
 * a decoded bitmap into its target so that only size and pixels change. It also turns any
 * exception raised while a codec runs into a std::runtime_error that names the file and the
 * format. The header's naming templates call the rethrow from inside their catch handlers.
 */
#include "core/formats/image_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/platform/safe_write.h"

namespace korvel {

namespace {

[[noreturn]] void FailRead(const std::string& fileName, const std::string& why) {
  throw std::runtime_error("Cannot read \"" + fileName + "\": " + why);
}

// Closes the descriptor on every path.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::string& fileName) {
  FileDescriptor file{::open(fileName.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) FailRead(fileName, std::strerror(errno));
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) FailRead(fileName, std::strerror(errno));
  // Directories, devices and pipes are refused before st_size is used as the byte count.
  if (!S_ISREG(st.st_mode)) FailRead(fileName, "it is not a regular file");
  // Nothing the program can hold is larger; refuse before allocating.
  constexpr long long kMaxFileBytes = 4LL << 30;
  // The limit is 4 GiB, checked before the vector is sized from st_size.
  if (st.st_size > kMaxFileBytes) FailRead(fileName, "the file is too large to be an image this program can open");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    // A read interrupted by a signal is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailRead(fileName, std::strerror(errno));
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(n);
  }
  // If the file shrank, only the bytes actually read are kept.
  bytes.resize(done);
  return bytes;
}

void WriteImageFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  WriteFileSafely(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The display settings are copied onto decoded first, so the move assignment carries them into
// target along with the new pixels.
void ReplaceImage(TBitmap32& target, TBitmap32&& decoded) noexcept {
  decoded.SetOuterColor(target.OuterColor());
  decoded.SetStretchFilter(target.StretchFilter());
  decoded.SetDrawMode(target.DrawMode());
  decoded.SetMasterAlpha(target.MasterAlpha());
  target = std::move(decoded);
}

namespace detail {

// Must be called inside a catch handler: the bare throw rethrows the exception being handled, and
// the matching catch turns it into a message with head in front.
void RethrowNamingFile(const std::string& verb, const std::string& fileName, std::string_view format) {
  const std::string head = "Cannot " + verb + " \"" + fileName + "\" as a " + std::string(format) + " image: ";
  try {
    throw;
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(head + "not enough memory");
  } catch (const std::exception& e) {
    throw std::runtime_error(head + e.what());
  } catch (...) {
    throw std::runtime_error(head + "unknown error");
  }
}

}  // namespace detail

}  // namespace korvel
