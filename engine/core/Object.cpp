/*
 * Draws each object's id from one atomic counter and clears its life flag on destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++), life_(std::make_shared<bool>(true)) {}

Object::~Object() {
  *life_ = false;
}

}  // namespace engine
