/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 calls DecodeUtf8At repeatedly, which
 * classifies the lead byte and then takes following bytes while they are in range. Encoding picks
 * the length from the size of the code point.
 */
#include "engine/core/Utf8.h"

namespace engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The length of the sequence a lead byte starts and the range its second byte must fall in,
// which is what rules out overlong forms, surrogates and values above U+10FFFF. Later bytes
// are always 80..BF. Length 0: the byte starts no sequence.
struct Lead {
  int length;
  unsigned char secondMin;
  unsigned char secondMax;
};

Lead ClassifyLead(unsigned char b) {
  if (b < 0x80) return {1, 0, 0};
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  // E0 and ED narrow the second byte: below A0, E0 would encode values under U+0800, and above 9F,
  // ED would encode surrogates. ED must be tested before the E1..EF range that contains it.
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

char32_t DecodeUtf8At(std::string_view text, size_t& pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  const Lead lead = ClassifyLead(b);
  if (lead.length <= 1) {
    ++pos;
    return lead.length == 1 ? b : Replacement;
  }
  // Keeps the lead byte's payload bits. For E4 B8 AD the mask is 0F, giving 4, then 138, then 4E2D
  // (hexadecimal) as six bits join per byte.
  char32_t cp = b & (0xFF >> (lead.length + 1));
  int used = 1;
  for (; used < lead.length && pos + used < text.size(); ++used) {
    const auto next = static_cast<unsigned char>(text[pos + used]);
    const unsigned char lo = used == 1 ? lead.secondMin : 0x80;
    const unsigned char hi = used == 1 ? lead.secondMax : 0xBF;
    // The offending byte is not consumed, so the next call starts at it.
    if (next < lo || next > hi) break;
    cp = (cp << 6) | (next & 0x3F);
  }
  pos += used;
  return used == lead.length ? cp : Replacement;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  // Each call advances pos by at least one byte, so the loop ends even on bad input.
  for (size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8At(text, pos));
  return out;
}

std::string EncodeUtf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // For example, U+20AC becomes E2 82 AC: the top four bits, then six, then six.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

}  // namespace engine
