/*
 * A chainable handle: each call forwards to the SequenceCore it shares with the tween system and
 * returns itself. On an empty handle the calls change nothing, though those that take a tween also
 * assert in debug builds.
 */
#include "engine/tween/Sequence.h"

#include <cassert>

#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence Sequence::Create(Object* target) {
  return Sequence(Tween::Start(std::make_shared<SequenceCore>(), target, 0).Core());
}

SequenceCore* Sequence::Timeline() const {
  // The cast is unchecked and relies on the core being the SequenceCore that Create makes.
  return static_cast<SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
  assert(core_ && tween.Core() && "append to and from live handles");
  // Repeats the asserted condition because asserts vanish under NDEBUG; the call is then skipped.
  if (core_ && tween.Core()) Timeline()->Append(tween.Core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  assert(core_ && tween.Core() && "join to and from live handles");
  if (core_ && tween.Core()) Timeline()->Join(tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  assert(core_ && tween.Core() && "insert to and from live handles");
  if (core_ && tween.Core()) Timeline()->Insert(seconds, tween.Core());
  return *this;
}

Sequence& Sequence::AppendWait(float seconds) {
  if (core_) Timeline()->AppendWait(seconds);
  return *this;
}

Sequence& Sequence::AppendCall(std::function<void()> call) {
  if (core_) Timeline()->AppendCall(std::move(call));
  return *this;
}

}  // namespace engine
