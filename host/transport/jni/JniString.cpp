#include "host/transport/jni/JniString.h"

#include "engine/core/Utf8.h"

namespace host {

namespace {

constexpr char32_t Replacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

// Length of the sequence a lead byte starts and the allowed range of its second byte, which
// excludes overlong forms, UTF-16 surrogates and code points above U+10FFFF. 0: not a lead.
struct Lead {
  int length;
  unsigned char secondMin;
  unsigned char secondMax;
};

Lead ClassifyLead(unsigned char b) {
  if (b < 0x80) return {1, 0, 0};
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    Lead lead = ClassifyLead(b);
    if (lead.length == 1) {
      out.push_back(b);
      ++i;
      continue;
    }
    if (lead.length == 0) {
      out.push_back(Replacement);
      ++i;
      continue;
    }
    char32_t c = b & (0xFF >> (lead.length + 1));
    size_t used = 1;
    for (; used < static_cast<size_t>(lead.length) && i + used < utf8.size(); ++used) {
      auto next = static_cast<unsigned char>(utf8[i + used]);
      unsigned char lo = used == 1 ? lead.secondMin : 0x80;
      unsigned char hi = used == 1 ? lead.secondMax : 0xBF;
      if (next < lo || next > hi) break;
      c = (c << 6) | (next & 0x3F);
    }
    AppendUtf16(out, used == static_cast<size_t>(lead.length) ? c : Replacement);
    i += used;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = Replacement;
    }
    out += engine::EncodeUtf8(c);
  }
  return out;
}

jstring ToJavaString(JNIEnv* env, std::string_view utf8) {
  static_assert(sizeof(jchar) == sizeof(char16_t));
  std::u16string text = Utf8ToUtf16(utf8);
  return env->NewString(reinterpret_cast<const jchar*>(text.data()),
                        static_cast<jsize>(text.size()));
}

std::string FromJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

}  // namespace host
