/*
 * Keeps callbacks by rising id and passes each event to those listening for its kind, in the order
 * they were added.
 */
#include "engine/ui/PointerListener.h"

#include <vector>

namespace engine {

int PointerListener::Listen(PointerEventKind kind, Callback callback) {
  entries_[nextId_] = {kind, std::move(callback)};
  return nextId_++;
}

void PointerListener::Unlisten(int id) {
  entries_.erase(id);
}

bool PointerListener::AcceptsPointer(PointerEventKind kind) const {
  for (const auto& [id, e] : entries_)
    if (e.kind == kind) return true;
  return false;
}

void PointerListener::OnPointer(const PointerEvent& event) {
  std::vector<Callback> due;  // callbacks may listen or unlisten while running
  for (const auto& [id, e] : entries_)
    if (e.kind == event.kind) due.push_back(e.callback);
  // These are copies, so a callback unlistened by an earlier one still runs for this event.
  for (const Callback& c : due) c(event);
}

}  // namespace engine
