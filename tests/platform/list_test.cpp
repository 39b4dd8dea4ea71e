// Object lists and their walks, and the collection step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

using platform::Each;
using platform::New;
using platform::Object;
using platform::Ref;
using platform::TList;

// An Object that appends its name to the vector `destroyed` points at when its destructor runs, so
// a test can see whether and when the collection step ended it. Built with no vector, it records
// nothing.
struct Thing : Object {
  explicit Thing(std::string n, std::vector<std::string>* d = nullptr) : name(std::move(n)), destroyed(d) {}
  ~Thing() override {
    if (destroyed) destroyed->push_back(name);
  }
  std::string name;
  std::vector<std::string>* destroyed;
};
struct Other : Object {};

// Collects the names of the Thing elements in the order Each yields them. Elements of any other
// Object type are passed over, as the test below shows with an Other between two Things.
std::vector<std::string> Walk(const Ref<TList>& list) {
  std::vector<std::string> seen;
  for (Thing* t : Each<Thing>(list)) seen.push_back(t->name);
  return seen;
}

class ListTest : public ::testing::Test {
 protected:
  // Collects before each test, so nothing left unheld by earlier work is still pending when this
  // test counts objects or reads its `destroyed` record.
  void SetUp() override { platform::GCCollect(); }
  // Things record their end in `destroyed`: collect them while it still exists.
  void TearDown() override {
    // Letting go of the list leaves its elements unheld, so the collection below ends them too.
    list = nullptr;
    platform::GCCollect();
  }
  Ref<TList> list = New<TList>();
  // Makes a Thing that records into this fixture's `destroyed`, appends it to the end of `list`
  // and returns a Ref to it. The caller may drop that Ref; the list then holds the Thing alone.
  Ref<Thing> Add(const std::string& name) {
    auto t = New<Thing>(name, &destroyed);
    platform::ListAddLast(list, t);
    return t;
  }
  std::vector<std::string> destroyed;
};

TEST_F(ListTest, EmptyWalkRunsNoBody) { EXPECT_TRUE(Walk(list).empty()); }

TEST_F(ListTest, WalkVisitsInAppendOrderAndSkipsOtherTypes) {
  Add("a");
  platform::ListAddLast(list, New<Other>());
  Add("b");
  EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b"}));
  // Each<Object> yields every element whatever its type: the two Things and the Other, 3 in all.
  int all = 0;
  for (Object* o : Each<Object>(list)) all += o != nullptr;
  EXPECT_EQ(all, 3);
}

TEST_F(ListTest, RemovingAbsentObjectIsANoOp) {
  Add("a");
  // Never added to `list`, and it has no record, so its end goes unseen.
  auto stranger = New<Thing>("x");
  platform::ListRemove(list, stranger.get());
  platform::ListRemove(list, nullptr);
  EXPECT_EQ(Walk(list), std::vector<std::string>{"a"});
  EXPECT_EQ(list->Count(), 1u);
}

TEST_F(ListTest, RemoveTakesFirstIdenticalElementOnly) {
  auto a = Add("a");
  // The same object now stands in the list twice. Removing it drops the count from 2 to 1 and
  // leaves the second copy in place.
  platform::ListAddLast(list, a);
  platform::ListRemove(list, a.get());
  EXPECT_EQ(list->Count(), 1u);
  EXPECT_TRUE(list->Contains(a.get()));
}

TEST_F(ListTest, SelfRemovalContinuesWithNextAndObjectStaysUsable) {
  Add("a");
  Add("b");
  Add("c");
  std::vector<std::string> seen;
  for (Thing* t : Each<Thing>(list)) {
    // Removing the current element leaves `t` usable, and the walk goes on to c.
    if (t->name == "b") platform::ListRemove(list, t);
    seen.push_back(t->name);  // still valid after leaving its list
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "c"}));
  // "b" is held by nothing once removed, yet it lasts until GCCollect runs.
  EXPECT_TRUE(destroyed.empty()) << "destroyed before the collection step";
  platform::GCCollect();
  EXPECT_EQ(destroyed, std::vector<std::string>{"b"});
}

TEST_F(ListTest, ElementsRemovedBeforeTheWalkReachesThemAreSkippedAndTheRestVisited) {
  struct Case {
    const char* when;                  // the element whose body removes
    std::vector<std::string> removes;  // in this order
    std::vector<std::string> first_walk;
  };
  // Trace of the third case: the body of b removes c and then d, so the walk goes from b straight
  // to e and sees a, b, e. In the fifth case b removes itself and c, so the walk goes on to d.
  const Case cases[] = {
      {"a", {"b", "c", "d", "e"}, {"a"}},       // everything after the current element
      {"a", {"b"}, {"a", "c", "d", "e"}},       // the walk's next element, in the middle
      {"b", {"c", "d"}, {"a", "b", "e"}},       // two in a row ahead of the walk
      {"b", {"d", "c"}, {"a", "b", "e"}},       // the same, the farther one first
      {"b", {"b", "c"}, {"a", "b", "d", "e"}},  // itself and its successor
      {"c", {"d", "a"}, {"a", "b", "c", "e"}},  // one ahead and one behind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("body of ") + c.when);
    // A fresh list for each case. `things` holds a Ref to each element, so removed elements are
    // not ended in the middle of a case.
    list = New<TList>();
    std::vector<Ref<Thing>> things;
    for (const char* name : {"a", "b", "c", "d", "e"}) things.push_back(Add(name));
    std::vector<std::string> seen;
    for (Thing* t : Each<Thing>(list)) {
      seen.push_back(t->name);
      if (t->name != c.when) continue;
      // name[0] - 'a' maps "a".."e" to indexes 0..4 of `things`, e.g. "d" is 3.
      for (const std::string& name : c.removes) platform::ListRemove(list, things[name[0] - 'a'].get());
    }
    EXPECT_EQ(seen, c.first_walk);
    std::vector<std::string> left;
    // The expected list: every Thing not named in `removes`, kept in its append order.
    for (const Ref<Thing>& t : things)
      if (std::find(c.removes.begin(), c.removes.end(), t->name) == c.removes.end()) left.push_back(t->name);
    EXPECT_EQ(Walk(list), left);
  }
}

TEST_F(ListTest, AppendDuringWalk) {
  struct Case {
    const char* when;  // the element whose body appends
    std::vector<std::string> first_walk;
  };
  // Appending in a's body adds "new" after b, and this walk still reaches it. Appending in b's
  // body, the last element, is not seen until the next walk. Either way the list ends as a, b,
  // new.
  for (const Case& c : {Case{"a", {"a", "b", "new"}}, Case{"b", {"a", "b"}}}) {
    SCOPED_TRACE(c.when);
    list = New<TList>();
    Add("a");
    Add("b");
    std::vector<std::string> seen;
    for (Thing* t : Each<Thing>(list)) {
      seen.push_back(t->name);
      if (t->name == c.when) Add("new");
    }
    EXPECT_EQ(seen, c.first_walk);
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b", "new"}));
  }
}

TEST_F(ListTest, AppendToALaterListIsSeenByItsWalkInTheSameFrame) {
  auto later = New<TList>();
  Add("maker");
  // One child is appended to `later` for each element of `list`. Here there is just the "maker",
  // so `later` gets one child.
  for (Thing* t : Each<Thing>(list)) platform::ListAddLast(later, New<Thing>(t->name + "'s child"));
  EXPECT_EQ(Walk(later), std::vector<std::string>{"maker's child"});
}

TEST_F(ListTest, ObjectLivesWhileAnythingHoldsIt) {
  // `held` keeps the Thing alive after it leaves the list, so the collection below must not end
  // it.
  Ref<Thing> held = Add("a");
  platform::ListRemove(list, held.get());
  platform::GCCollect();
  EXPECT_TRUE(destroyed.empty());
  // Dropping the last Ref does not end the object at once. Only the next GCCollect does.
  held = nullptr;
  EXPECT_TRUE(destroyed.empty());
  platform::GCCollect();
  EXPECT_EQ(destroyed, std::vector<std::string>{"a"});
}

TEST_F(ListTest, CollectionReachesObjectsFreedByDestructors) {
  // Holds its object through a Ref. When the collection ends `outer`, that lets go of `inner`, and
  // the same GCCollect call must end `inner` too, leaving nothing pending.
  struct Holder : Object {
    Ref<Object> held;
  };
  auto inner = New<Thing>("inner", &destroyed);
  auto outer = New<Holder>();
  outer->held = inner;
  inner = nullptr;
  outer = nullptr;
  platform::GCCollect();
  EXPECT_EQ(destroyed, std::vector<std::string>{"inner"});
  EXPECT_EQ(platform::PendingCollection(), 0u);
}

TEST_F(ListTest, LiveObjectsCountsMadeAndNotYetDestroyed) {
  // Counted relative to `before`, since the fixture's list and anything else still alive count
  // too.
  const std::size_t before = platform::LiveObjects();
  auto a = New<Other>();
  auto b = New<Other>();
  EXPECT_EQ(platform::LiveObjects(), before + 2);
  a = nullptr;
  EXPECT_EQ(platform::LiveObjects(), before + 2) << "unheld but not yet collected";
  platform::GCCollect();
  EXPECT_EQ(platform::LiveObjects(), before + 1);
}

TEST_F(ListTest, LongListsTearDownWithoutDeepRecursion) {
  // 200000 elements. Ending a list this long must not recurse once per element; reaching SUCCEED
  // means the collection finished.
  for (int i = 0; i < 200000; ++i) platform::ListAddLast(list, New<Other>());
  list = nullptr;
  platform::GCCollect();
  SUCCEED();
}

TEST(Enumerator, ExposesHasNextAndNextObject) {
  auto list = New<TList>();
  auto a = New<Other>();
  platform::ListAddLast(list, a);
  // Walks with the enumerator directly rather than through Each. After the only element, HasNext
  // turns false.
  auto walk = platform::ObjectEnumerator(list);
  ASSERT_TRUE(walk.HasNext());
  EXPECT_EQ(walk.NextObject().get(), a.get());
  EXPECT_FALSE(walk.HasNext());
}

}  // namespace
