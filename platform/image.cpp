// Pictures: the built-in file registry, loading a PNG into a new TImage, and
// the automatic mid handle. A picture that cannot be loaded, for whatever
// reason and running out of memory included, ends the program with one line
// on stderr and status 1; there is no way to carry on without it.
//
// The path only selects what is read: it is never handed to a shell or used
// as a format string.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string_view>

#include "platform/fatal_exit.h"
#include "platform/image_caches.h"
#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/png_codec.h"
#include "platform/png_file.h"

namespace platform {
namespace {

constexpr std::string_view kIncbinPrefix = "incbin::";

// Appends the path as it appears in the message: quotes, backslashes and
// control bytes are escaped so the message stays one line whatever the path
// holds. Allocates nothing.
void AppendPrintable(FatalLine& line, std::string_view path) {
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      const char escaped[2] = {'\\', ch};
      line << std::string_view(escaped, 2);
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      line << escaped;
    } else {
      line << std::string_view(&ch, 1);
    }
  }
}

[[noreturn]] void CannotLoad(std::string_view path, std::string_view reason) {
  FatalLine line;
  line << "kelvarion: cannot load picture \"";
  AppendPrintable(line, path);
  line << "\": " << reason;
  ExitWithLine(line.Finished());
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

std::string TooLong(std::uint64_t size) { return "file too large (" + std::to_string(size) + " bytes)"; }

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

class FileSource final : public ByteSource {
 public:
  explicit FileSource(int fd) : fd_(fd) {}
  std::ptrdiff_t Read(std::uint8_t* out, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, out, size);
      if (got >= 0 || errno != EINTR) return got;
    }
  }

 private:
  int fd_;
};

// Reads a PNG from a regular file of at most kMaxPngFileBytes, as far as its
// header allows and up to its end chunk (ReadPng); on failure leaves a
// reason. A longer file is refused from its size before anything is read.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& reason) {
  // Non-blocking, so a pipe or device in its place cannot hang the program.
  const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.fd() < 0) {
    reason = OpenFailure(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode) ? "is a directory" : "not a regular file";
    return false;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > kMaxPngFileBytes) {
    reason = TooLong(size);
    return false;
  }
  FileSource source(file.fd());
  return ReadPng(source, bytes, reason);
}

Image Load(const std::string& path) {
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

}  // namespace

TImage::TImage() = default;
TImage::~TImage() = default;

ImageCaches& CachesOf(const TImage& image) {
  if (!image.caches) image.caches = std::make_unique<ImageCaches>();
  return *image.caches;
}

void AutoMidHandle(int enable) { State().auto_mid_handle = enable != 0; }

void IncbinAdd(const std::string& name, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  State().incbin.try_emplace(name, bytes, bytes + size);  // an existing name keeps its data
}

Image LoadImage(const std::string& path, int /*flags*/) {
  try {
    return Load(path);
  } catch (const std::bad_alloc&) {
    CannotLoad(path, "out of memory");
  }
}

}  // namespace platform
