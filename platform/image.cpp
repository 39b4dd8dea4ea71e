// Pictures: the built-in file registry, loading a PNG into a new TImage, and
// the automatic mid handle. A picture that cannot be loaded ends the program
// with one line on stderr; there is no way to carry on without it.
//
// The path only selects what is read: it is never handed to a shell or used
// as a format string.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform.h"
#include "platform_state.h"
#include "png_codec.h"

namespace platform {
namespace {

constexpr std::string_view kIncbinPrefix = "incbin::";

// The path as it appears in the message: quotes, backslashes and control
// bytes are escaped so the message stays one line whatever the path holds.
std::string Printable(const std::string& path) {
  std::string out;
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out;
}

[[noreturn]] void CannotLoad(const std::string& path, const std::string& reason) {
  const std::string line = "kelvarion: cannot load picture \"" + Printable(path) + "\": " + reason + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  std::exit(1);
}

std::string OpenFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "no such file";
    case EACCES:
      return "permission denied";
    default:
      return "cannot open file";
  }
}

// Reads a whole regular file; on failure leaves a reason.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& reason) {
  // Non-blocking, so a pipe or device in its place cannot hang the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    reason = OpenFailure(errno);
    return false;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!ok) reason = S_ISDIR(info.st_mode) ? "is a directory" : "not a regular file";
  while (ok) {
    std::uint8_t chunk[65536];
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = "cannot read file";
      ok = false;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  ::close(fd);
  return ok;
}

}  // namespace

void AutoMidHandle(int enable) { State().auto_mid_handle = enable != 0; }

void IncbinAdd(const std::string& name, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  State().incbin.try_emplace(name, bytes, bytes + size);  // an existing name keeps its data
}

Image LoadImage(const std::string& path, int /*flags*/) {
  PlatformState& s = State();
  std::vector<std::uint8_t> file_bytes;
  const std::vector<std::uint8_t>* bytes = &file_bytes;
  std::string reason;

  if (path.starts_with(kIncbinPrefix)) {
    const auto found = s.incbin.find(std::string_view(path).substr(kIncbinPrefix.size()));
    if (found == s.incbin.end()) CannotLoad(path, "no built-in file of that name");
    bytes = &found->second;
  } else if (!ReadFile(path, file_bytes, reason)) {
    CannotLoad(path, reason);
  }

  DecodedPng decoded;
  if (!DecodePng(bytes->data(), bytes->size(), decoded, reason)) CannotLoad(path, reason);

  Image image = New<TImage>();
  image->source = path;
  image->width = decoded.width;
  image->height = decoded.height;
  image->texels = std::move(decoded.texels);
  if (s.auto_mid_handle) {
    image->handle_x = static_cast<float>(decoded.width) * 0.5f;
    image->handle_y = static_cast<float>(decoded.height) * 0.5f;
  }
  return image;
}

}  // namespace platform
