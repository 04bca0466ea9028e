/*
 * Converts bytes to Base64 text and back, three bytes to four symbols of six bits each. Encode
 * pads a short last group; Decode looks each character up in a table built at compile time and
 * refuses the whole text on the first error.
 */
#include "host/Base64.h"

#include <array>

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Both markers are negative, so they cannot collide with the symbol values 0 to 63.
constexpr int8_t Skip = -2;
constexpr int8_t Invalid = -1;

constexpr std::array<int8_t, 256> MakeValues() {
  std::array<int8_t, 256> values{};
  for (auto& v : values) v = Invalid;
  for (int i = 0; i < 64; ++i)
    values[static_cast<unsigned char>(Alphabet[i])] = static_cast<int8_t>(i);
  for (char c : {' ', '\t', '\r', '\n'}) values[static_cast<unsigned char>(c)] = Skip;
  return values;
}

constexpr std::array<int8_t, 256> Values = MakeValues();

}  // namespace

std::string Base64::Encode(const uint8_t* bytes, size_t size) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += Alphabet[(n >> 18) & 63];
    out += Alphabet[(n >> 12) & 63];
    out += Alphabet[(n >> 6) & 63];
    out += Alphabet[n & 63];
  }
  if (size - i == 1) {
    // One byte fills two symbols, the second with four zero bits at its end: 0x4D gives 19 and 16,
    // so "TQ==".
    const uint32_t n = uint32_t{bytes[i]} << 16;
    out += Alphabet[(n >> 18) & 63];
    out += Alphabet[(n >> 12) & 63];
    out += "==";
  } else if (size - i == 2) {
    const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
    out += Alphabet[(n >> 18) & 63];
    out += Alphabet[(n >> 12) & 63];
    out += Alphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;  // symbols in the current group of four
  size_t padding = 0;
  for (const char c : text) {
    if (c == '=') {
      ++padding;
      continue;
    }
    const int8_t value = Values[static_cast<unsigned char>(c)];
    if (value == Skip) continue;
    // Blanks were skipped above, so they may follow "=", but a further symbol may not.
    if (value == Invalid || padding > 0) return std::nullopt;
    bits = (bits << 6) | static_cast<uint32_t>(value);
    if (++count == 4) {
      out.push_back(static_cast<uint8_t>(bits >> 16));
      out.push_back(static_cast<uint8_t>(bits >> 8));
      out.push_back(static_cast<uint8_t>(bits));
      bits = 0;
      count = 0;
    }
  }
  // A last group of one symbol encodes nothing; padding must only fill the last group.
  if (count == 1 || padding > 2 || (padding > 0 && count + padding != 4)) return std::nullopt;
  if (count == 2) {
    // Two symbols hold 12 bits, of which the low four are filler: "TQ" gives 1232, and 1232 >> 4
    // is 77, or 0x4D.
    out.push_back(static_cast<uint8_t>(bits >> 4));
  } else if (count == 3) {
    out.push_back(static_cast<uint8_t>(bits >> 10));
    out.push_back(static_cast<uint8_t>(bits >> 2));
  }
  return out;
}
