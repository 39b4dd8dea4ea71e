// The walk of a frame loop over a list that its own updates change: each
// update runs once the walk has moved on, so an object may leave, take others
// out ahead of the walk or append new ones, and the walk follows the list as
// it is at each step.
#include "common/update_all.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/gameobject.h"
#include "platform/platform.h"

namespace {

using platform::New;
using platform::Ref;
using platform::TList;

using Names = std::vector<std::string>;

// What one update does to the walked list: removes the named object, or
// appends it (a new object when no object has that name yet).
struct Change {
  enum { kRemove, kAppend } what;
  std::string who;
};

struct Case {
  const char* name;
  std::string actor;  // the object whose update makes the changes
  std::vector<Change> changes;
  Names walk;       // updates of this walk, in order
  Names next_walk;  // and of the next one
};

Change Remove(std::string who) { return {Change::kRemove, std::move(who)}; }
Change Append(std::string who) { return {Change::kAppend, std::move(who)}; }

// a, b, c, d in that order at the start of every case.
const Case kCases[] = {
    {"nothing changes", "a", {}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
    {"removes itself", "b", {Remove("b")}, {"a", "b", "c", "d"}, {"a", "c", "d"}},
    {"the first removes itself", "a", {Remove("a")}, {"a", "b", "c", "d"}, {"b", "c", "d"}},
    {"the last removes itself", "d", {Remove("d")}, {"a", "b", "c", "d"}, {"a", "b", "c"}},
    {"removes the next", "b", {Remove("c")}, {"a", "b", "d"}, {"a", "b", "d"}},
    {"removes one further ahead", "a", {Remove("c")}, {"a", "b", "d"}, {"a", "b", "d"}},
    {"removes all ahead", "a", {Remove("d"), Remove("b"), Remove("c")}, {"a"}, {"a"}},
    {"removes itself and the next", "b", {Remove("b"), Remove("c")}, {"a", "b", "d"}, {"a", "d"}},
    {"removes one behind", "c", {Remove("a")}, {"a", "b", "c", "d"}, {"b", "c", "d"}},
    {"appends", "b", {Append("e")}, {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
    {"appends two", "a", {Append("e"), Append("f")}, {"a", "b", "c", "d", "e", "f"}, {"a", "b", "c", "d", "e", "f"}},
    {"the last appends: seen next time", "d", {Append("e")}, {"a", "b", "c", "d"}, {"a", "b", "c", "d", "e"}},
    {"removes itself and appends", "c", {Remove("c"), Append("e")}, {"a", "b", "c", "d", "e"}, {"a", "b", "d", "e"}},
    {"the last leaves and appends", "d", {Remove("d"), Append("e")}, {"a", "b", "c", "d"}, {"a", "b", "c", "e"}},
    {"appends, then removes it", "a", {Append("e"), Remove("e")}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
    {"moves one ahead to the end", "a", {Remove("b"), Append("b")}, {"a", "c", "d", "b"}, {"a", "c", "d", "b"}},
    {"moves itself to the end", "b", {Remove("b"), Append("b")}, {"a", "b", "c", "d", "b"}, {"a", "c", "d", "b"}},
};

class Step : public tgameobject {
 public:
  Step(std::string name, Names* log) : name_(std::move(name)), log_(log) {}
  void update() override {
    log_->push_back(name_);
    if (act) act();
    act = nullptr;  // once, in the first walk
  }
  std::function<void()> act;

 private:
  std::string name_;
  Names* log_;
};

TEST(UpdateAll, FollowsTheListAsItsUpdatesChangeIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto list = New<TList>();
    Names log;
    std::map<std::string, Ref<Step>> steps;
    const auto Named = [&](const std::string& name) {
      Ref<Step>& s = steps[name];
      if (!s) s = New<Step>(name, &log);
      return s;
    };
    for (const char* name : {"a", "b", "c", "d"}) platform::ListAddLast(list, Named(name));
    Named(c.actor)->act = [&] {
      for (const Change& change : c.changes) {
        if (change.what == Change::kRemove) platform::ListRemove(list, Named(change.who).get());
        if (change.what == Change::kAppend) platform::ListAddLast(list, Named(change.who));
      }
    };
    common::UpdateAll(list);
    EXPECT_EQ(log, c.walk) << "this walk";
    log.clear();
    common::UpdateAll(list);
    EXPECT_EQ(log, c.next_walk) << "the next walk";
  }
}

// A walk of a list that a walk of another list appended to, later in the same
// frame, updates the new objects in that frame; the empty list updates none.
TEST(UpdateAll, UpdatesWhatAnEarlierWalkAppendedToALaterList) {
  const auto first = New<TList>(), later = New<TList>();
  Names log;
  const auto maker = New<Step>("maker", &log);
  maker->act = [&] { platform::ListAddLast(later, New<Step>("made", &log)); };
  platform::ListAddLast(first, maker);
  common::UpdateAll(later);
  EXPECT_TRUE(log.empty());
  common::UpdateAll(first);
  common::UpdateAll(later);
  EXPECT_EQ(log, (Names{"maker", "made"}));
}

}  // namespace
