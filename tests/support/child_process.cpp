/*
 * Starts a child with posix_spawnp. Its stdin is /dev/null or an unlinked file holding the given
 * input, and its stdout and stderr go to unlinked files that the parent keeps open and rereads
 * with pread. The child's environment is ours, with the given NAME=value entries replacing or
 * added. One descriptor can be passed as its fd 3. Wait polls waitpid with WNOHANG and caches the
 * status, and Running, Kill and Release all go through it. A moved-from object holds pid -1 and no
 * descriptors, so its destructor does nothing.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace testing_support {
namespace {

// The sleep between polls in Wait and WaitForOutput.
constexpr auto kPollInterval = std::chrono::milliseconds(5);

// An unlinked temporary file: it vanishes with its last descriptor.
int AnonymousFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/kelvarion-child-XXXXXX";
  // mkostemp fills in the XXXXXX in place. O_CLOEXEC keeps the file from being inherited except
  // through the dup2 file actions.
  const int fd = mkostemp(path.data(), O_CLOEXEC);
  // The name is removed at once; the open descriptor keeps the file alive.
  if (fd >= 0) unlink(path.c_str());
  return fd;
}

std::string ReadAll(int fd) {
  std::string text;
  if (fd < 0) return text;
  char buffer[65536];
  // pread reads from an explicit offset. It leaves the file offset, which the child's copy of the
  // descriptor shares, where the child's own writes put it.
  for (off_t at = 0;;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, at);
    // Zero means end of file; an error ends the read with whatever text was gathered.
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  return text;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  // The offset is shared with the child's stdin, so it is rewound to let the child read the input
  // from its start.
  return lseek(fd, 0, SEEK_SET) == 0;
}

// The name is everything before the first '='; an entry without '=' is a name in full.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Our environment with `changes` (NAME=value) put in.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    // Any inherited entry whose name matches a change is dropped; for example, the change
    // "PATH=/x" removes the inherited PATH, and "PATH=/x" is appended at the end.
    for (const std::string& change : changes) replaced = replaced || NameOf(change) == NameOf(entry);
    if (!replaced) result.push_back(entry);
  }
  result.insert(result.end(), changes.begin(), changes.end());
  return result;
}

// The pointers point into the strings' own buffers, so the strings must outlive them. The null at
// the end is the terminator that exec needs.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

int DecodeStatus(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  // For example, a child ended by SIGKILL (9) gives 137.
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options) {
  // With no command, no files are opened and pid_ stays -1, so started() is false.
  if (argv.empty()) {
    error_ = "no command";
    return;
  }
  out_fd_ = AnonymousFile();
  err_fd_ = AnonymousFile();
  const int in_fd = options.input.empty() ? open("/dev/null", O_RDONLY | O_CLOEXEC) : AnonymousFile();
  // On failure here the out and err descriptors may be open; they stay owned by the object, and
  // Release closes them.
  if (out_fd_ < 0 || err_fd_ < 0 || in_fd < 0 || (!options.input.empty() && !WriteAll(in_fd, options.input))) {
    error_ = std::string("cannot make the child's files: ") + std::strerror(errno);
    if (in_fd >= 0) close(in_fd);
    return;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_fd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out_fd_, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err_fd_, STDERR_FILENO);
  // dup2 onto another number clears close-on-exec, so keep the source off 3.
  int passed = -1;
  if (options.pass_fd >= 0) {
    // The copy is numbered 10 or above, so the dup2 actions onto 0, 1 and 2 cannot overwrite it
    // before it reaches 3. Because the copy is close-on-exec, only fd 3 carries it into the child.
    passed = fcntl(options.pass_fd, F_DUPFD_CLOEXEC, 10);
    posix_spawn_file_actions_adddup2(&actions, passed, 3);
  }

  // The arguments are copied because Pointers needs mutable char buffers.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = EnvironmentWith(options.environment);
  std::vector<char*> arg_pointers = Pointers(args);
  std::vector<char*> env_pointers = Pointers(env);
  pid_t pid = -1;
  // posix_spawnp returns its error number rather than setting errno, hence strerror(rc) below.
  const int rc = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, arg_pointers.data(), env_pointers.data());
  posix_spawn_file_actions_destroy(&actions);
  // The child holds its own copies, so the parent's input and passed descriptors are closed
  // whether or not the spawn worked.
  close(in_fd);
  if (passed >= 0) close(passed);
  if (rc != 0) {
    error_ = "cannot start " + argv[0] + ": " + std::strerror(rc);
    return;
  }
  pid_ = pid;
}

ChildProcess::~ChildProcess() { Release(); }

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      status_(std::exchange(other.status_, std::nullopt)),
      out_fd_(std::exchange(other.out_fd_, -1)),
      err_fd_(std::exchange(other.err_fd_, -1)),
      error_(std::move(other.error_)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  // Without this guard a self-move would kill this object's own child and close its own files.
  if (this != &other) {
    Release();
    pid_ = std::exchange(other.pid_, -1);
    status_ = std::exchange(other.status_, std::nullopt);
    out_fd_ = std::exchange(other.out_fd_, -1);
    err_fd_ = std::exchange(other.err_fd_, -1);
    error_ = std::move(other.error_);
  }
  return *this;
}

void ChildProcess::Release() {
  Kill();
  if (out_fd_ >= 0) close(out_fd_);
  if (err_fd_ >= 0) close(err_fd_);
  out_fd_ = err_fd_ = -1;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  // A cached status is returned as it is; a child that never started gives nullopt.
  if (status_ || pid_ <= 0) return status_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int raw = 0;
    const pid_t r = waitpid(pid_, &raw, WNOHANG);
    if (r == pid_) {
      status_ = DecodeStatus(raw);
      return status_;
    }
    if (r < 0 && errno != EINTR) {
      status_ = -1;  // not our child any more: nothing left to wait for
      return status_;
    }
    // With a zero timeout this is a single check, which is how Running uses it.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool ChildProcess::Running() { return pid_ > 0 && !Wait(std::chrono::milliseconds(0)); }

void ChildProcess::Kill() {
  if (!Running()) return;
  kill(pid_, SIGKILL);
  int raw = 0;
  // After SIGKILL a blocking wait reaps the child, retrying when a signal interrupts it.
  while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
  }
  status_ = DecodeStatus(raw);
}

// Each call reads from offset 0, so it returns the whole output so far, not only what is new.
std::string ChildProcess::Stdout() const { return ReadAll(out_fd_); }
std::string ChildProcess::Stderr() const { return ReadAll(err_fd_); }

bool ChildProcess::WaitForOutput(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (Stdout().find(text) != std::string::npos) return true;
    // Whatever it wrote before ending is in the file by now: one last look.
    if (!Running()) return Stdout().find(text) != std::string::npos;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

CommandResult RunCommand(const std::vector<std::string>& argv, const ChildOptions& options,
                         std::chrono::milliseconds timeout) {
  ChildProcess child(argv, options);
  CommandResult result;
  if (!child.started()) {
    result.err = child.error();
    return result;
  }
  const std::optional<int> status = child.Wait(timeout);
  // This kills the child only if it timed out; after a normal end Running is false and Kill does
  // nothing.
  child.Kill();
  result.status = status.value_or(-1);
  result.out = child.Stdout();
  result.err = child.Stderr();
  // A timeout leaves the status at -1 and adds this note to the error text.
  if (!status) result.err += "\n(killed after " + std::to_string(timeout.count()) + " ms)";
  return result;
}

}  // namespace testing_support
