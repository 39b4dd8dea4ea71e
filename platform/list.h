// TList: a doubly linked list of object references, in insertion order.
//
// A walk takes its next element before the body runs, so a body may remove
// the current element (or any other) safely. Removed links keep their
// successor, so a walk parked on a removed link still finds its way on; an
// element appended while the body of the list's last element runs is first
// seen by the next walk.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/object.h"

namespace platform {

class TList : public Object {
 public:
  TList();
  ~TList() override;

  void AddLast(Ref<Object> value);
  // Removes the first element that is this very object; absent: no-op.
  void Remove(const Object* value);
  std::size_t Count() const { return count_; }
  bool Contains(const Object* value) const;

 private:
  friend class TListEnum;
  struct Link {
    Ref<Object> value;
    std::shared_ptr<Link> succ;
    Link* pred = nullptr;
    bool removed = false;
  };
  std::shared_ptr<Link> head_;  // sentinel; head_->succ is the first element
  Link* tail_;                  // last element, or the sentinel when empty
  std::size_t count_ = 0;
};

class TListEnum {
 public:
  explicit TListEnum(const TList& list) : next_(list.head_->succ) {}
  bool HasNext();
  // The next element; the walk has moved past it when this returns.
  Ref<Object> NextObject();

 private:
  std::shared_ptr<TList::Link> next_;
};

inline TListEnum ObjectEnumerator(const Ref<TList>& list) { return TListEnum(*list); }

// A walk that names a type: elements of other types are skipped.
//   for (tgameobject* o : Each<tgameobject>(gegnerlist)) o->update();
template <class T>
class Each {
 public:
  explicit Each(const Ref<TList>& list) : list_(list) {}

  class iterator {
   public:
    explicit iterator(const TList* list) : walk_(list ? std::make_unique<TListEnum>(*list) : nullptr) { Advance(); }
    T* operator*() const { return current_.get(); }
    iterator& operator++() {
      Advance();
      return *this;
    }
    bool operator!=(const iterator& other) const { return current_.get() != other.current_.get(); }

   private:
    void Advance() {
      current_ = nullptr;
      while (walk_ && walk_->HasNext()) {
        Ref<Object> o = walk_->NextObject();
        if (T* t = dynamic_cast<T*>(o.get())) {
          current_ = Ref<T>(t);
          return;
        }
      }
    }
    std::unique_ptr<TListEnum> walk_;
    Ref<T> current_;
  };

  iterator begin() const { return iterator(list_.get()); }
  iterator end() const { return iterator(nullptr); }

 private:
  Ref<TList> list_;
};

inline void ListAddLast(const Ref<TList>& list, Ref<Object> value) { list->AddLast(std::move(value)); }
inline void ListRemove(const Ref<TList>& list, const Object* value) { list->Remove(value); }

}  // namespace platform
