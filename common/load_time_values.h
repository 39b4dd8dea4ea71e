// The values a program's globals had when the program was loaded. Each
// program names its globals once, beside their definitions; RestoreAll puts
// every one back, so a test can run the program as if freshly loaded.
#pragma once

#include <functional>
#include <vector>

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

 private:
  template <class T>
  static void Keep(T& global) {
    Restorers().push_back([&global, start = global] { global = start; });
  }

  static std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
  }
};

}  // namespace common
