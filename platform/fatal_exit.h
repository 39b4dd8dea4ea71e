// Ending the program over something it cannot carry on without: one line on
// stderr and status 1, whatever state stderr and memory are in.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

namespace platform {

// A line put together without allocating, for when memory may have run
// out. Text beyond its capacity is dropped; the line always ends in '\n'.
class FatalLine {
 public:
  FatalLine& operator<<(std::string_view text);
  // An unsigned number in decimal.
  template <std::unsigned_integral Number>
  requires(!std::same_as<Number, bool>) FatalLine& operator<<(Number number) { return AppendNumber(number); }
  std::string_view Finished();  // the text so far with its newline

 private:
  FatalLine& AppendNumber(unsigned long long number);

  static constexpr std::size_t kCapacity = 8192;
  std::array<char, kCapacity> text_{};
  std::size_t size_ = 0;
};

// Writes `line` to stderr in one write and ends the process with status 1
// through std::exit. A closed pipe or a full disk on stderr changes neither
// the status nor anything else: SIGPIPE is ignored from here on.
[[noreturn]] void ExitWithLine(std::string_view line);

// The same, but ends the process at once with _exit: for when the exit
// handlers would call into something that is gone (a lost display).
[[noreturn]] void AbandonWithLine(std::string_view line);

}  // namespace platform
