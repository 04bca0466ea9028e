/*
 * Keeps nested tweens and calls on one time axis and plays them back from the sequence's own
 * passes. Adding an item stretches the duration where needed, and Seek then gives each nested
 * tween its local time, the sequence time minus its start. The time last shown, last_, decides
 * which calls are still due, so Seek, Rewind and SeekToEnd all leave it updated.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

void SequenceCore::Place(double start, std::shared_ptr<TweenCore> tween) {
  assert(tween && !tween->nested && tween.get() != this && "a tween joins one sequence, once");
  assert(tween->Position() == 0 && "add a tween to a sequence before it runs");
  tween->nested = true;
  // Only an item that ends later lengthens the sequence: with duration 2, a 0.5 s tween placed at
  // 1 leaves 2, one placed at 1.8 gives 2.3.
  duration = std::max(duration, start + tween->TotalDuration());
  lastStart_ = start;
  items_.push_back({start, std::move(tween), nullptr});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
  Place(duration, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
  Place(lastStart_, std::move(tween));
}

void SequenceCore::Insert(double seconds, std::shared_ptr<TweenCore> tween) {
  Place(std::max(0.0, seconds), std::move(tween));
}

void SequenceCore::AppendWait(double seconds) {
  duration += std::max(0.0, seconds);
}

void SequenceCore::AppendCall(std::function<void()> call) {
  items_.push_back({duration, nullptr, std::move(call)});
}

// After Rewind last_ is -1, so a call placed at 0 is due again.
bool SequenceCore::CallDue(const Item& item, double time) const {
  return item.start > last_ + Slack && item.start <= time + Slack;
}

void SequenceCore::Seek(double time) {
  if (time >= last_) {
    // Indexed: a call that appends to this sequence does not break the walk.
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (item.tween)
        item.tween->Goto(time - item.start);
      else if (CallDue(item, time))
        item.call();
    }
  } else {
    // In reverse, the earliest added tween writes last and wins where several drive the same
    // value.
    for (size_t i = items_.size(); i-- > 0;)
      if (items_[i].tween) items_[i].tween->Goto(time - items_[i].start);
  }
  last_ = time;
}

void SequenceCore::Rewind() {
  for (size_t i = items_.size(); i-- > 0;)
    if (items_[i].tween) items_[i].tween->Goto(-1);
  last_ = -1;
}

void SequenceCore::SeekToEnd() {
  for (Item& item : items_) {
    if (item.tween)
      item.tween->Finish();
    else if (item.start > last_ + Slack)
      item.call();
  }
  last_ = duration;
}

}  // namespace engine
