// Reference-counted objects and the collection step.
//
// Every game object and every picture derives from Object. Holders (lists,
// globals, locals, fields) keep a Ref<T>; when the last Ref lets go, the
// object is only queued. GCCollect() destroys the queued objects that are
// still unheld, so an object stays valid to the end of the update in which it
// left its list. Single-threaded by design: no atomics.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace platform {

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  void Retain() { ++refs_; }
  void Release();

 private:
  friend std::size_t CollectUnheld();
  friend void ForEachLiveObject(const std::function<void(const Object*, std::size_t)>& visit);
  int refs_ = 0;
  bool queued_ = false;
  // Every live object stands in one chain, newest first, so that a soak can
  // list them without costing the programs more than two links per object.
  Object* older_ = nullptr;
  Object* newer_ = nullptr;
  std::size_t made_before_;  // objects made before this one
};

// One collection step: destroys every object that nothing holds, including
// objects that become unheld while others are destroyed. Returns the count.
std::size_t CollectUnheld();

// Objects queued for the next collection step (for tests).
std::size_t PendingCollection();

// Objects made and not yet destroyed, held or not (for tests and soaks).
std::size_t LiveObjects();

// Visits every object made and not yet destroyed with the count of objects
// made before it: an address that comes back for a later object comes back
// with a higher count (for soaks).
void ForEachLiveObject(const std::function<void(const Object*, std::size_t made_before)>& visit);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p_) p_->Retain();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
  ~Ref() {
    if (p_) p_->Release();
  }

  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }

 private:
  T* p_ = nullptr;
};

// Makes a new object held by the returned Ref.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace platform
