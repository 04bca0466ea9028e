/*
 * Implements SDL's stream callbacks over a byte vector and a position. Each callback finds its
 * object through the pointer stored in data1, which is why the object can be neither copied nor
 * moved.
 */
#include "engine/platform/MemoryStream.h"

#include <SDL.h>

#include <cstring>

namespace engine {
namespace {

MemoryStream* Self(SDL_RWops* ops) {
  return static_cast<MemoryStream*>(ops->hidden.unknown.data1);
}

}  // namespace

// When SDL cannot allocate the stream, ops_ stays null and Ops answers null.
MemoryStream::MemoryStream() : ops_(SDL_AllocRW()) {
  if (!ops_) return;
  ops_->type = SDL_RWOPS_UNKNOWN;
  ops_->hidden.unknown.data1 = this;
  ops_->size = [](SDL_RWops* ops) -> Sint64 {
    return static_cast<Sint64>(Self(ops)->bytes_.size());
  };
  ops_->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
    MemoryStream* self = Self(ops);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(self->position_);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(self->bytes_.size());
    // SDL_SetError returns -1, the failure value of a seek.
    if (base + offset < 0) return SDL_SetError("seek before the start of a memory stream");
    self->position_ = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(self->position_);
  };
  ops_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t {
    SDL_SetError("a memory stream for writing cannot be read");
    return 0;
  };
  ops_->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
    MemoryStream* self = Self(ops);
    const size_t bytes = size * count;
    // Grows only past the end: with 10 bytes, writing 4 at position 8 gives 12, while writing 4 at
    // position 2 overwrites in place.
    if (self->bytes_.size() < self->position_ + bytes) self->bytes_.resize(self->position_ + bytes);
    if (bytes > 0) std::memcpy(self->bytes_.data() + self->position_, data, bytes);
    self->position_ += bytes;
    return count;
  };
  // Frees nothing, since the destructor releases the stream.
  ops_->close = [](SDL_RWops*) { return 0; };
}

MemoryStream::~MemoryStream() {
  if (ops_) SDL_FreeRW(ops_);
}

}  // namespace engine
