// The collection step: unheld objects wait in a queue until GCCollect.
#include "object.h"

#include <vector>

namespace platform {
namespace {

// Never destroyed: objects released after the last collection step stay
// reachable through it until the process ends.
std::vector<Object*>& Queue() {
  static auto* queue = new std::vector<Object*>;
  return *queue;
}

std::size_t live_objects = 0;

}  // namespace

Object::Object() { ++live_objects; }
Object::~Object() { --live_objects; }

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

std::size_t LiveObjects() { return live_objects; }

}  // namespace platform

#include "platform.h"

void platform::GCCollect() { CollectUnheld(); }
