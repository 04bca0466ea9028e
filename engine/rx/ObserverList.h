#pragma once
// The subscribers of one source, told in subscription order. Safe against changes made by a
// subscriber while it is being told: one that is disposed is not told again (not even later
// in the same pass), one that subscribes during a pass is first told at the next one.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/Disposable.h"

namespace engine {

template <class T>
class ObserverList {
 public:
  using Observer = std::function<void(const T&)>;

  // Adds `observer` to `list`, tells it `*initial` when given, and answers the token that
  // removes it. The token holds the list weakly: disposing it after the source is gone does
  // nothing.
  static Disposable Subscribe(const std::shared_ptr<ObserverList>& list, Observer observer,
                              const T* initial = nullptr) {
    uint64_t id = list->nextId_++;
    list->entries_.push_back({id, std::move(observer), true});
    if (initial) {
      T value = *initial;
      Pass pass(*list);
      Entry& e = list->entries_.back();  // deque: stays put while the pass appends
      e.fn(value);
    }
    std::weak_ptr<ObserverList> weak = list;
    return Disposable([weak, id] {
      if (auto l = weak.lock()) l->Remove(id);
    });
  }

  // Tells every subscriber. The caller keeps the list alive for the pass (a subscriber may
  // destroy the source).
  void Notify(const T& value) {
    Pass pass(*this);
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i)
      if (Entry& e = entries_[i]; e.alive) e.fn(value);
  }

  size_t Count() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.alive ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    uint64_t id;
    Observer fn;
    bool alive;
  };

  // Defers removals while any pass runs, so entries keep their place.
  struct Pass {
    explicit Pass(ObserverList& l) : list(l) { ++list.depth_; }
    ~Pass() {
      if (--list.depth_ == 0 && list.dirty_) list.Compact();
    }
    ObserverList& list;
  };

  void Remove(uint64_t id) {
    for (Entry& e : entries_)
      if (e.id == id) e.alive = false;
    if (depth_ == 0)
      Compact();
    else
      dirty_ = true;
  }

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    dirty_ = false;
  }

  std::deque<Entry> entries_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

// Turns a callable taking the item, or taking nothing, into an observer of T.
template <class T, class F>
std::function<void(const T&)> MakeObserver(F&& f) {
  if constexpr (std::is_invocable_v<F&, const T&>) {
    return std::function<void(const T&)>(std::forward<F>(f));
  } else {
    static_assert(std::is_invocable_v<F&>, "a subscriber takes the item or nothing");
    return [g = std::forward<F>(f)](const T&) mutable { g(); };
  }
}

}  // namespace engine
