/*
 * Checks DecodeUtf8 on hand-written byte strings and on the output of EncodeUtf8: malformed bytes
 * must become U+FFFD while the valid characters around them survive.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engine::test {
namespace {

TEST(Utf8, BadBytesBecomeOneReplacementPerMaximalSubpart) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u32string decoded;
  };
  const char32_t R = 0xFFFD;
  // A prefix that could still have grown into a character gives one mark, and a byte that cannot
  // continue it starts afresh. So F0 9F 98 gives one, but F0 80 80 80 gives four, since 80 may not
  // follow F0.
  const Case cases[] = {
      {"mixed scripts and an emoji", "A中\xF0\x9F\x98\x80", {U'A', 0x4E2D, 0x1F600}},
      {"the last code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"a zero byte", std::string("a\0b", 3), {U'a', 0, U'b'}},
      {"a stray continuation byte", "a\x80z", {U'a', R, U'z'}},
      {"a character cut short before ASCII", "b\xE4\xB8z", {U'b', R, U'z'}},
      {"a four-byte character cut short at the end", "\xF0\x9F\x98", {R}},
      {"no sequence starts F0 80", "\xF0\x80\x80\x80", {R, R, R, R}},
      {"an overlong '/'", "\xC0\xAF", {R, R}},
      {"an overlong three-byte form", "\xE0\x80\xAF", {R, R, R}},
      {"an encoded surrogate", "\xED\xA0\x80", {R, R, R}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"bytes that start nothing", "\xFE\xFF", {R, R}},
      {"a good lead ends a bad run", "\xE4\xE4\xB8\xAD", {R, 0x4E2D}},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.utf8), c.decoded) << c.what;
}

TEST(Utf8, EveryLengthOfEncodingDecodesBack) {
  // The values sit on both sides of each step in length: 7F takes one byte, 80 takes two.
  for (char32_t cp : {char32_t(0), U'A', char32_t(0x7F), char32_t(0x80), char32_t(0x7FF),
                      char32_t(0x800), char32_t(0xFFFF), char32_t(0x10000), char32_t(0x10FFFF)})
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(cp)), std::u32string(1, cp))
        << std::hex << static_cast<uint32_t>(cp);
}

}  // namespace
}  // namespace engine::test
