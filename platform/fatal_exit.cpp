// One line on stderr, then status 1.
#include "platform/fatal_exit.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

void WriteLine(std::string_view line) {
  // A reader that went away must not turn status 1 into death by SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  std::fflush(stderr);  // whatever stdio holds goes first
  while (!line.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    line.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

FatalLine& FatalLine::operator<<(std::string_view text) {
  const std::size_t room = kCapacity - 1 - size_;  // one byte kept for the newline
  const std::size_t taken = std::min(room, text.size());
  std::memcpy(text_.data() + size_, text.data(), taken);
  size_ += taken;
  return *this;
}

FatalLine& FatalLine::AppendNumber(unsigned long long number) {
  std::array<char, 20> digits;  // the most an unsigned 64-bit number has
  std::size_t first = digits.size();
  do {
    digits[--first] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  return *this << std::string_view(digits.data() + first, digits.size() - first);
}

std::string_view FatalLine::Finished() {
  text_[size_] = '\n';
  return {text_.data(), size_ + 1};
}

void ExitWithLine(std::string_view line) {
  WriteLine(line);
  std::exit(1);
}

void AbandonWithLine(std::string_view line) {
  WriteLine(line);
  ::_exit(1);
}

}  // namespace platform
