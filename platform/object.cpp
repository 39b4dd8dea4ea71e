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

// Never destroyed, like the queue: globals let go of their objects at exit.
std::unordered_map<const Object*, std::size_t>& Registry() {
  static auto* registry = new std::unordered_map<const Object*, std::size_t>;
  return *registry;
}

std::size_t objects_made = 0;

}  // namespace

Object::Object() { Registry().emplace(this, objects_made++); }
Object::~Object() { Registry().erase(this); }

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

std::size_t LiveObjects() { return Registry().size(); }

const std::unordered_map<const Object*, std::size_t>& LiveObjectRegistry() { return Registry(); }

}  // namespace platform

#include "platform/platform.h"

void platform::GCCollect() { CollectUnheld(); }
