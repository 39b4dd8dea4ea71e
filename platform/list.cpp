// TList links and the walk.
#include "platform/list.h"

namespace platform {

TList::TList() : head_(std::make_shared<Link>()), tail_(head_.get()) {}

TList::~TList() {
  // Unlink iteratively: a long list must not unwind as deep recursion.
  std::shared_ptr<Link> link = std::move(head_->succ);
  while (link) link = std::move(link->succ);
}

void TList::AddLast(Ref<Object> value) {
  auto link = std::make_shared<Link>();
  link->value = std::move(value);
  link->pred = tail_;
  tail_->succ = link;
  tail_ = link.get();
  ++count_;
}

void TList::Remove(const Object* value) {
  for (Link* l = head_->succ.get(); l; l = l->succ.get()) {
    if (l->value.get() != value) continue;
    std::shared_ptr<Link> self = l->pred->succ;  // keep the link alive while unlinking
    l->pred->succ = l->succ;
    if (l->succ) {
      l->succ->pred = l->pred;
    } else {
      tail_ = l->pred;
    }
    l->removed = true;
    l->pred = nullptr;
    l->value = nullptr;  // the list no longer holds the object
    --count_;
    return;
  }
}

bool TList::Contains(const Object* value) const {
  for (const Link* l = head_->succ.get(); l; l = l->succ.get())
    if (l->value.get() == value) return true;
  return false;
}

bool TListEnum::HasNext() {
  while (next_ && next_->removed) next_ = next_->succ;
  return next_ != nullptr;
}

Ref<Object> TListEnum::NextObject() {
  if (!HasNext()) return nullptr;
  Ref<Object> value = next_->value;
  next_ = next_->succ;
  return value;
}

}  // namespace platform
