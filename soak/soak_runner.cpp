// A soak: one program's main routine run headless for many frames with
// seeded random input, watched for what a long game must not do. Linked
// with any program's main module, it is that program's soak.
//
//   <program>-soak [--keep-removed] FRAMES [SEED]
//
// Input: every frame, random clicks of the left button and presses and
// holds of the keys the programs read (Space, the arrows, A, D); a key for
// a title screen at the start; Escape only after FRAMES frames, held until
// the program ends. Watched, every frame: every position, end point and
// drawing-state value drawn is finite (a velocity that is not finite shows
// in the next frame's position); after a collection step, every live object
// is one the program still holds through its lists or its globals (an object
// alive that nothing of the program holds is leaked: the soak fails at
// once); the live objects stay under a runaway guard, with their count
// printed every 100,000 frames; and after the warm-up the heap in use stays
// flat, but for what more objects in the lists hold (where balls never
// expire, a long game keeps more and more of them, each with its own
// picture). The headless backend keeps no per-frame history here, so the
// soak itself does not grow.
//
// --keep-removed plants a leak, for the soak's own test: every object seen
// in a list is kept alive for ever, so each one that leaves its list
// outlives the collection with nothing of the program holding it.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/load_time_values.h"
#include "platform/headless.h"
#include "platform/platform.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of bytes in use (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

namespace headless = platform::headless;
using platform::DrawCall;

constexpr int kHeldKeys[] = {platform::kKeyLeft, platform::kKeyUp, platform::kKeyRight,
                             platform::kKeyDown, platform::kKeyA,  platform::kKeyD};
// A runaway guard, not a budget: in a long game the waves come faster and
// more objects live at once (over 2000 after half a million frames).
constexpr std::size_t kMaxLiveObjects = 100000;
constexpr int kSampleEvery = 500;       // frames between heap samples
constexpr int kProgressEvery = 100000;  // frames between progress lines
// Heap growth from the first half after the warm-up to the second that
// still counts as flat: the game's objects come and go in varying numbers.
constexpr double kHeapSlackFraction = 0.10;
constexpr std::size_t kHeapSlackBytes = std::size_t{2} << 20;
// What one more object in the lists may add to the heap: a game object or
// a small picture loaded for one (a 40 x 40 ball holds about 7 KiB).
constexpr std::size_t kBytesPerListedObject = std::size_t{16} << 10;

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

bool Finite(const DrawCall& c) {
  const platform::DrawState& s = c.state;
  for (const float v : {c.x, c.y, c.x2, c.y2, s.alpha, s.rotation, s.scale_x, s.scale_y})
    if (!std::isfinite(v)) return false;
  return true;
}

const char* KindName(DrawCall::Kind kind) {
  switch (kind) {
    case DrawCall::Kind::Cls:
      return "Cls";
    case DrawCall::Kind::Image:
      return "DrawImage";
    case DrawCall::Kind::Line:
      return "DrawLine";
    default:
      return "DrawText";
  }
}

// The objects the program holds, counted after a collection step. The roots
// are what its named globals hold (common::LoadTimeValues) and what was alive
// at the first present (the main routine's locals and its start-up); from
// there every field of a held object and every element of a held list is
// held too. A field is found by its address: each pointer-sized word of a
// held object's allocation past its Object part (whose links chain every
// live object) that is the address of a live object (objects are made by
// New, on the heap). A live object not found is held by nothing the program
// keeps.
class Census {
 public:
  struct Count {
    std::size_t held = 0;
    std::size_t in_lists = 0;  // of those, the lists' elements and what they hold
  };

  Count Take() {
    live_.clear();
    platform::ForEachLiveObject([this](const platform::Object* o, std::size_t made) { live_.emplace(o, made); });
    if (!started_) {
      started_ = true;
      start_up_.assign(live_.begin(), live_.end());
    }
    marked_.clear();
    // The globals and the start-up objects, with the lists they hold still
    // closed, then what those lists hold.
    for (const platform::Object* o : common::LoadTimeValues::HeldObjects()) Reach(o);
    for (const auto& [o, made] : start_up_) {
      const auto found = live_.find(o);
      if (found != live_.end() && found->second == made) Reach(o);
    }
    std::vector<const platform::TList*> lists;
    Drain(&lists);
    const std::size_t outside_lists = marked_.size();
    for (const platform::TList* list : lists) ReachElements(*list);
    Drain(nullptr);
    return {marked_.size(), marked_.size() - outside_lists};
  }

 private:
  void Reach(const platform::Object* o) {
    if (o && marked_.insert(o).second) pending_.push_back(o);
  }

  void ReachElements(const platform::TList& list) {
    platform::TListEnum walk(list);
    while (walk.HasNext()) Reach(walk.NextObject().get());
  }

  // Follows the pending objects' fields; a list met is opened at once, or,
  // with closed_lists given, kept there for later.
  void Drain(std::vector<const platform::TList*>* closed_lists) {
    while (!pending_.empty()) {
      const platform::Object* o = pending_.back();
      pending_.pop_back();
      if (const auto* list = dynamic_cast<const platform::TList*>(o)) {
        if (closed_lists) {
          closed_lists->push_back(list);
        } else {
          ReachElements(*list);
        }
      }
      const auto* bytes = reinterpret_cast<const unsigned char*>(o);
      const std::size_t size = malloc_usable_size(const_cast<platform::Object*>(o));
      for (std::size_t at = sizeof(platform::Object); at + sizeof(void*) <= size; at += sizeof(void*)) {
        const platform::Object* field = nullptr;
        std::memcpy(&field, bytes + at, sizeof field);
        if (live_.contains(field)) Reach(field);
      }
    }
  }

  bool started_ = false;
  std::unordered_map<const platform::Object*, std::size_t> live_;          // address, objects made before
  std::vector<std::pair<const platform::Object*, std::size_t>> start_up_;  // address, objects made before
  std::unordered_set<const platform::Object*> marked_;
  std::vector<const platform::Object*> pending_;
};

// The planted leak of --keep-removed: a hold the program knows nothing of on
// every object that has been in one of its lists.
class KeepRemoved {
 public:
  void Frame() {
    for (const platform::Object* o : common::LoadTimeValues::HeldObjects()) {
      const auto* list = dynamic_cast<const platform::TList*>(o);
      if (!list) continue;
      platform::TListEnum walk(*list);
      while (walk.HasNext()) {
        platform::Ref<platform::Object> element = walk.NextObject();
        if (seen_.insert(element.get()).second) kept_.push_back(std::move(element));
      }
    }
  }

 private:
  std::unordered_set<const platform::Object*> seen_;
  std::vector<platform::Ref<platform::Object>> kept_;
};

class Soak {
 public:
  Soak(int frames, unsigned seed, bool keep_removed) : frames_(frames), random_(seed), keep_removed_(keep_removed) {}

  // Called after every present. The program's own collection step follows
  // the present; the one here comes first, and the program's finds nothing.
  void Frame(int presented) {
    CheckDrawCalls(presented);
    if (keep_removed_) leak_.Frame();
    platform::CollectUnheld();
    const std::size_t live = platform::LiveObjects();
    const Census::Count count = census_.Take();
    if (live > count.held)
      Fail(presented, "leaked: " + std::to_string(live - count.held) + " of " + std::to_string(live) +
                          " objects alive after collection are held by no list or global");
    most_live_ = std::max(most_live_, live);
    if (live > kMaxLiveObjects) Fail(presented, "live objects " + std::to_string(live));
    if (presented % kSampleEvery == 0) SampleHeap(presented, count.in_lists);
    if (presented % kProgressEvery == 0) {
      std::printf("frame %d: %zu live objects, %zu bytes of heap in use\n", presented, live, HeapInUse());
      std::fflush(stdout);
    }
    if (presented < frames_) {
      Input(presented);
    } else if (presented == frames_) {
      headless::HoldKey(presented, platform::kKeyEscape);
    }
  }

  int Report(double seconds) const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const std::size_t allowed = Allowed(early_peak_);
    std::printf("frames %d in %.1f s (%.0f frames/s)\n", presented_, seconds, presented_ / seconds);
    std::printf("live objects at most %zu (bound %zu)\n", most_live_, kMaxLiveObjects);
    std::printf(
        "heap in use after warm-up: first half at most %zu bytes with up to %zu objects in lists, second half at "
        "most %zu beyond what further objects in lists hold (allowed %zu)\n",
        early_peak_, early_most_listed_, late_peak_, allowed);
    std::printf("peak resident memory %ld KiB\n", usage.ru_maxrss);
    if (presented_ < frames_) Fail(presented_, "the program ended early");
    if (late_peak_ > allowed) Fail(presented_, "the heap grew");
    std::printf("soak passed\n");
    return 0;
  }

  void Ended(int presented) { presented_ = presented; }

 private:
  void CheckDrawCalls(int presented) {
    for (const DrawCall& c : headless::DrawCalls()) {
      if (Finite(c)) continue;
      Fail(presented, std::string(KindName(c.kind)) + " \"" + c.what + "\" at (" + std::to_string(c.x) + ", " +
                          std::to_string(c.y) + ") with a value that is not finite");
    }
    headless::ClearDrawCalls();
  }

  void Input(int presented) {
    auto chance = [this](int one_in) { return std::uniform_int_distribution<int>(1, one_in)(random_) == 1; };
    if (chance(30)) headless::ClickMouse(presented, 1);
    if (chance(900)) headless::PressKey(presented, platform::kKeySpace);
    for (const int key : kHeldKeys) {
      if (!chance(20)) continue;
      held_[key] = !held_[key];
      headless::At(presented, {held_[key] ? headless::EventType::KeyDown : headless::EventType::KeyUp, key});
    }
  }

  // The heap is watched from a quarter of the run on; the peak of the next
  // quarter is the measure for the second half, where each object in the
  // lists beyond the first half's most may hold kBytesPerListedObject more.
  void SampleHeap(int presented, std::size_t listed) {
    if (presented < frames_ / 4) return;
    const std::size_t heap = HeapInUse();
    if (presented < frames_ / 2) {
      early_peak_ = std::max(early_peak_, heap);
      early_most_listed_ = std::max(early_most_listed_, listed);
      return;
    }
    const std::size_t more_objects = listed > early_most_listed_ ? listed - early_most_listed_ : 0;
    const std::size_t their_share = std::min(heap, more_objects * kBytesPerListedObject);
    late_peak_ = std::max(late_peak_, heap - their_share);
  }

  static std::size_t Allowed(std::size_t early) {
    return early + std::max(kHeapSlackBytes, static_cast<std::size_t>(static_cast<double>(early) * kHeapSlackFraction));
  }

  [[noreturn]] static void Fail(int presented, const std::string& what) {
    std::fprintf(stderr, "soak failed at frame %d: %s\n", presented, what.c_str());
    std::exit(1);
  }

  int frames_;
  std::mt19937 random_;
  bool keep_removed_;
  KeepRemoved leak_;
  Census census_;
  bool held_[256] = {};
  std::size_t most_live_ = 0;
  std::size_t early_peak_ = 0;
  std::size_t early_most_listed_ = 0;
  std::size_t late_peak_ = 0;
  int presented_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool keep_removed = argc > 1 && std::strcmp(argv[1], "--keep-removed") == 0;
  const int first = keep_removed ? 2 : 1;
  const int frames = argc > first ? std::atoi(argv[first]) : 0;
  const unsigned seed = argc > first + 1 ? static_cast<unsigned>(std::strtoul(argv[first + 1], nullptr, 10)) : 1;
  if (frames < 8) {
    std::fprintf(stderr, "usage: %s [--keep-removed] FRAMES [SEED]   (FRAMES at least 8)\n", argv[0]);
    return 2;
  }

  // Programs read their picture files relative to their own folder.
  if (chdir(KELVARION_BIN_DIR) != 0) {
    std::perror(KELVARION_BIN_DIR);
    return 1;
  }
  headless::Install();
  headless::KeepPresents(false);
  headless::RecordDrawCalls(true);
  headless::PressKey(1, platform::kKeyA, headless::kDuringWaitKey);  // leaves a title screen, if there is one
  Soak soak(frames, seed, keep_removed);
  headless::OnPresent([&soak](int presented) { soak.Frame(presented); });

  const auto start = std::chrono::steady_clock::now();
  int status = -1;
  try {
    platform::ProgramMain();
    platform::End();
  } catch (const headless::ProgramEnded& end) {
    status = end.status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soak failed: %s\n", e.what());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  soak.Ended(headless::Presented());
  if (status != 0) {
    std::fprintf(stderr, "soak failed: the program ended with status %d\n", status);
    return 1;
  }
  return soak.Report(seconds);
}
