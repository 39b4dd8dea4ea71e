// The values a program's globals had when the program was loaded. Each
// program names its globals once, beside their definitions; RestoreAll puts
// every one back, so a test can run the program as if freshly loaded. The
// named globals that are references also tell what they hold now, so a soak
// can tell objects the program keeps from objects nothing keeps.
#pragma once

#include <functional>
#include <vector>

#include "platform/platform.h"

namespace common {

class LoadTimeValues {
 public:
  // Keeps a copy of each global's current value. Defined at namespace scope
  // right after the globals, it runs when they still hold their start values.
  template <class... T>
  explicit LoadTimeValues(T&... globals) {
    (Keep(globals), ...);
  }

  // Every named global of the program back to its load-time value.
  static void RestoreAll() {
    for (const auto& restore : Restorers()) restore();
  }

  // The objects the named reference globals hold now, null for an empty one.
  static std::vector<const platform::Object*> HeldObjects() {
    std::vector<const platform::Object*> held;
    for (const auto& holding : Holdings()) held.push_back(holding());
    return held;
  }

 private:
  template <class T>
  static void Keep(T& global) {
    Restorers().push_back([&global, start = global] { global = start; });
    if constexpr (requires { static_cast<const platform::Object*>(global.get()); })
      Holdings().push_back([&global] { return static_cast<const platform::Object*>(global.get()); });
  }

  static std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
  }

  static std::vector<std::function<const platform::Object*()>>& Holdings() {
    static std::vector<std::function<const platform::Object*()>> holdings;
    return holdings;
  }
};

}  // namespace common
