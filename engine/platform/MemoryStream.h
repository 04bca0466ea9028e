#pragma once
// A growable in-memory file behind SDL's stream interface, for encoders that write to a
// stream: writes land at the position (growing the buffer), seeks move it, reads are refused.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_RWops;

namespace engine {

class MemoryStream {
 public:
  MemoryStream();
  ~MemoryStream();
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  // Valid while this object lives; never pass it on to be freed.
  SDL_RWops* Ops() { return ops_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  SDL_RWops* ops_;
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace engine
