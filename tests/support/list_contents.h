// What a test reads from a program's lists: the objects of a type, and the
// objects that arrived since it last looked.
#pragma once

#include <set>
#include <vector>

#include "platform/platform.h"

namespace testing_support {

// The objects of one type in a list, in list order.
template <class T = platform::Object>
std::vector<platform::Ref<T>> ObjectsIn(const platform::Ref<platform::TList>& list) {
  std::vector<platform::Ref<T>> out;
  for (T* o : platform::Each<T>(list)) out.emplace_back(o);
  return out;
}

// Objects not seen by an earlier Take from any list: the arrivals since then.
// Holds what it has seen, so that no address is reused.
class Arrivals {
 public:
  template <class T = platform::Object>
  std::vector<platform::Ref<T>> Take(const platform::Ref<platform::TList>& list) {
    std::vector<platform::Ref<T>> fresh;
    for (T* o : platform::Each<T>(list)) {
      if (known_.insert(o).second) {
        seen_.emplace_back(o);
        fresh.emplace_back(o);
      }
    }
    return fresh;
  }

 private:
  std::vector<platform::Ref<platform::Object>> seen_;
  std::set<const platform::Object*> known_;
};

}  // namespace testing_support
