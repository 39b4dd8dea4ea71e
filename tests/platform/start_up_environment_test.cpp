// SkipUnusedStartUp: D-Bus is told there is no session bus only where
// libdbus could not find or start one anyway, and the compose table is
// emptied only where the user names none.
#include "platform/start_up_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_names.h"

namespace {

namespace fs = std::filesystem;

// An unset variable gives nullopt and a set but empty one gives "", so the cases can tell an empty
// bus address from none.
std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// Sets or unsets a variable for one test, restoring it afterwards.
class ScopedEnv {
 public:
  // The old value is read before Apply changes it, so the destructor puts back exactly what was
  // there, including "unset".
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name), old_(Env(name)) { Apply(value); }
  ~ScopedEnv() { Apply(old_); }
  // Copies are deleted so that only one object restores each variable.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

// An expected_bus_address of nullopt means the variable must still be unset afterwards;
// expected_compose_file is a plain string because every case expects XCOMPOSEFILE to be set.
struct Case {
  const char* what;
  std::optional<std::string> bus_address;
  bool bus_socket;   // a "bus" in XDG_RUNTIME_DIR
  bool dbus_launch;  // a dbus-launch on PATH
  std::optional<std::string> compose_file;
  std::optional<std::string> expected_bus_address;
  std::string expected_compose_file;
  // Lets GoogleTest show the case's description in failure output instead of the struct's bytes.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class StartUpEnvironment : public ::testing::TestWithParam<Case> {};

TEST_P(StartUpEnvironment, SetsOnlyWhatChangesNothingButTheWork) {
  const Case& c = GetParam();
  // The process id in the folder name keeps test processes running at once out of each other's
  // folders.
  const fs::path root = fs::temp_directory_path() / ("kelvarion-start-up-" + std::to_string(getpid()));
  fs::create_directories(root / "runtime");
  fs::create_directories(root / "bin");
  // The bus entry is an empty regular file named bus in the runtime folder.
  if (c.bus_socket) std::ofstream(root / "runtime" / "bus") << "";
  if (c.dbus_launch) {
    std::ofstream(root / "bin" / "dbus-launch") << "#!/bin/sh\n";
    // owner_all includes the execute bit, so a PATH search can treat the script as runnable.
    fs::permissions(root / "bin" / "dbus-launch", fs::perms::owner_all);
  }
  {
    // The variables live in this inner block so they are restored before the folder is removed.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", c.bus_address);
    ScopedEnv runtime("XDG_RUNTIME_DIR", (root / "runtime").string());
    // Before the bin folder the search meets an entry that does not exist and an empty one, so
    // dbus-launch can be found in bin alone.
    ScopedEnv path("PATH", "/nonexistent-folder::" + (root / "bin").string());
    ScopedEnv compose("XCOMPOSEFILE", c.compose_file);
    platform::SkipUnusedStartUp();
    EXPECT_EQ(Env("DBUS_SESSION_BUS_ADDRESS"), c.expected_bus_address) << c.what;
    // The optional returned by Env is compared with a string, so an unset XCOMPOSEFILE fails here.
    EXPECT_EQ(Env("XCOMPOSEFILE"), c.expected_compose_file) << c.what;
  }
  fs::remove_all(root);
}

// For example, "an empty address counts as none" has a bus address of "" with no socket and no
// dbus-launch, and expects "disabled:" just as an unset address does; a compose file the user
// names is kept, while the bus is still disabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpEnvironment,
    ::testing::Values(
        Case{"no bus to find or start", std::nullopt, false, false, std::nullopt, "disabled:", "/dev/null"},
        Case{"an empty address counts as none", "", false, false, std::nullopt, "disabled:", "/dev/null"},
        Case{"a bus address given", "unix:path=/run/user/1/bus", false, false, std::nullopt,
             "unix:path=/run/user/1/bus", "/dev/null"},
        Case{"a bus at its usual place", std::nullopt, true, false, std::nullopt, std::nullopt, "/dev/null"},
        Case{"dbus-launch could start one", std::nullopt, false, true, std::nullopt, std::nullopt, "/dev/null"},
        Case{"a compose table the user names", std::nullopt, false, false, "/home/me/.XCompose",
             "disabled:", "/home/me/.XCompose"}),
    [](const auto& info) { return testing_support::TestName(info.param.what); });

}  // namespace
