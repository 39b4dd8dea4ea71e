// Whole runs of the gravity shooter and the free shooter, which share one main
// routine: the program as the run support takes it, and what a test looks at
// between frames (the player, the objects of a list, the drawings of the last
// frame).
//
// The frame loop presents once per iteration and nothing before it, so
// present k ends the k-th frame. Input scripted for present k is seen by the
// updates of frame k + 1, and by none before frame 2 (the first event pump
// comes with the first present); Escape held at present k ends the run after
// frame k.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "draw_log.h"
#include "headless.h"
#include "lists.h"
#include "platform.h"
#include "program_main.h"
#include "spieler.h"
#include "support/program_run.h"

namespace variants_testing {

inline const testing_support::Program kShooter{.main = &variants::main};

// A run of `frames` frames (Escape held from the end of the last one) that
// logs its draw calls.
inline void PlayFor(int frames) {
  platform::headless::HoldKey(frames, platform::kKeyEscape);
  platform::headless::RecordDrawCalls(true);
}

// The one player, the first element of `list`.
inline variants::tspieler& Player() { return **platform::Each<variants::tspieler>(variants::list).begin(); }

// Keeps the gun from firing in the next frame (its fourth update fires).
inline void HoldFire() { Player().firecount = 0; }

// The objects of one type in a list, in list order.
template <class T>
std::vector<platform::Ref<T>> ObjectsIn(const platform::Ref<platform::TList>& list) {
  std::vector<platform::Ref<T>> out;
  for (T* o : platform::Each<T>(list)) out.emplace_back(o);
  return out;
}

// The drawings of one kind in the log, pictures by their file name.
inline std::vector<platform::DrawCall> Drawn(platform::DrawCall::Kind kind, const std::string& what = "") {
  std::vector<platform::DrawCall> out;
  for (const platform::DrawCall& c : platform::headless::DrawCalls())
    if (c.kind == kind && (what.empty() || c.what == what)) out.push_back(c);
  return out;
}
inline std::vector<platform::DrawCall> PicturesDrawn(const std::string& file) {
  return Drawn(platform::DrawCall::Kind::Image, "bilder/" + file);
}
inline std::vector<std::string> TextsDrawn() {
  std::vector<std::string> out;
  for (const platform::DrawCall& c : Drawn(platform::DrawCall::Kind::Text)) out.push_back(c.what);
  return out;
}

// Objects of a list not seen by an earlier call: the arrivals since then.
// Holds what it has seen, so no address is reused.
template <class T>
class Arrivals {
 public:
  explicit Arrivals(const platform::Ref<platform::TList>& list) : list_(list) {}
  std::vector<platform::Ref<T>> Take() {
    std::vector<platform::Ref<T>> fresh;
    for (T* o : platform::Each<T>(list_)) {
      if (known_.insert(o).second) {
        seen_.emplace_back(o);
        fresh.emplace_back(o);
      }
    }
    return fresh;
  }

 private:
  const platform::Ref<platform::TList>& list_;
  std::vector<platform::Ref<T>> seen_;
  std::set<const T*> known_;
};

}  // namespace variants_testing
