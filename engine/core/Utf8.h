#pragma once
// UTF-8 decoding and encoding. Invalid or truncated sequences decode to U+FFFD, so that a
// broken text shown on screen still shows where it went wrong instead of vanishing.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);

}  // namespace engine
