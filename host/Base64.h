#pragma once
// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and "=" padding, as the native host
// sends pictures.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
 public:
  static std::string Encode(const uint8_t* bytes, size_t size);
  static std::string Encode(const std::vector<uint8_t>& bytes) {
    return Encode(bytes.data(), bytes.size());
  }
  // The bytes of `text`. Blanks and line breaks anywhere are skipped and missing padding is
  // accepted. None for any other character, "=" before the end, or a length that no byte
  // sequence encodes to.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
