// The collection step: unheld objects wait in a queue until GCCollect.
#include "platform/object.h"

#include <vector>

namespace platform {
namespace {

// Never destroyed: objects released after the last collection step stay
// reachable through it until the process ends.
std::vector<Object*>& Queue() {
  static auto* queue = new std::vector<Object*>;
  return *queue;
}

std::size_t objects_made = 0;
std::size_t objects_live = 0;
Object* newest = nullptr;  // the head of the chain of live objects

}  // namespace

Object::Object() : older_(newest), made_before_(objects_made++) {
  if (older_) older_->newer_ = this;
  newest = this;
  ++objects_live;
}

Object::~Object() {
  if (older_) older_->newer_ = newer_;
  if (newer_) {
    newer_->older_ = older_;
  } else {
    newest = older_;
  }
  --objects_live;
}

void Object::Release() {
  if (--refs_ == 0 && !queued_) {
    queued_ = true;
    Queue().push_back(this);
  }
}

std::size_t CollectUnheld() {
  std::size_t destroyed = 0;
  auto& queue = Queue();
  // Destructors release fields, which may queue further objects: drain
  // until nothing new arrives.
  while (!queue.empty()) {
    std::vector<Object*> batch;
    batch.swap(queue);
    for (Object* o : batch) {
      o->queued_ = false;
      if (o->refs_ == 0) {  // a queued object may have been taken up again
        delete o;
        ++destroyed;
      }
    }
  }
  return destroyed;
}

std::size_t PendingCollection() { return Queue().size(); }

std::size_t LiveObjects() { return objects_live; }

void ForEachLiveObject(const std::function<void(const Object*, std::size_t)>& visit) {
  for (const Object* o = newest; o; o = o->older_) visit(o, o->made_before_);
}

}  // namespace platform

#include "platform/platform.h"

void platform::GCCollect() { CollectUnheld(); }
