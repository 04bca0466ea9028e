#pragma once
// UTF-8 decoding and encoding. Invalid or cut-short sequences decode to U+FFFD, so that a
// broken text shown on screen still shows where it went wrong instead of vanishing.
//
// Bad bytes follow the standard "maximal subpart" rule: each replacement stands for the
// longest start of a well-formed sequence, or for one byte that starts none. So "E4 B8 41"
// (a character cut short, then 'A') gives U+FFFD 'A', while "F0 80 80 80" (no valid sequence
// starts F0 80) and the overlong "C0 AF" give one U+FFFD per byte. Overlong forms, UTF-16
// surrogates (U+D800..U+DFFF) and values above U+10FFFF are never produced.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The code point starting at `pos` (U+FFFD for a bad sequence); moves `pos` past it.
// Requires pos < text.size().
char32_t DecodeUtf8At(std::string_view text, size_t& pos);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);

}  // namespace engine
