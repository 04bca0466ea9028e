/*
 * Checks the conversions between UTF-8 and UTF-16 against tables of input and expected output,
 * with malformed input turning into U+FFFD instead of failing.
 */
#include "host/transport/jni/JniString.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(JniStringTest, Utf8BecomesUtf16WithOneReplacementPerMaximalBadSequence) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // E0 cannot be followed by 80, so E0 80 AF breaks at every byte and gives three replacements,
  // while E4 B8 is a correct start of a character and gives one. The explicit length 3 keeps the
  // embedded zero, where a plain literal would end.
  const Case cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"é中🎉", u"é中🎉"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE4\xB8", u"\uFFFD"},                            // cut short at the end
      {"\xE4\xB8x", u"\uFFFDx"},                          // cut short before ASCII
      {"\xF0\x9F\x8E", u"\uFFFD"},
      {"\x80\xBF", u"\uFFFD\uFFFD"},  // stray continuation bytes
      {"\xFF", u"\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
}

TEST(JniStringTest, Utf16BecomesUtf8AndUnpairedSurrogatesBecomeReplacements) {
  struct Case {
    std::u16string utf16;
    std::string utf8;
  };
  // In D83C D83C DF89 the first unit has no low surrogate after it and is replaced alone; the
  // second pairs with DF89 to make U+1F389.
  const Case cases[] = {
      {u"", ""},
      {u"é中🎉", "é中🎉"},
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
      {std::u16string{0xD800}, "\xEF\xBF\xBD"},
      {std::u16string{0xDC00, u'x'}, "\xEF\xBF\xBDx"},
      {std::u16string{0xD83C, 0xD83C, 0xDF89}, "\xEF\xBF\xBD🎉"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
}

}  // namespace
}  // namespace host
