/*
 * Splits marked-up text into runs of one colour each. ParseRichText gathers bytes in `pending` and
 * keeps open colours on a stack whose bottom is the base colour; a valid tag ends the current run
 * and pushes or pops. Tags it cannot use stay in the text as written.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

struct Named {
  const char* name;
  unsigned rgb;
};
constexpr Named NamedColors[] = {
    {"black", 0x000000},     {"blue", 0x0000ff},  {"brown", 0xa52a2a},   {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"green", 0x008000}, {"grey", 0x808080},    {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},  {"magenta", 0xff00ff}, {"maroon", 0x800000},
    {"navy", 0x000080},      {"olive", 0x808000}, {"orange", 0xffa500},  {"purple", 0x800080},
    {"red", 0xff0000},       {"teal", 0x008080},  {"yellow", 0xffff00},  {"white", 0xffffff},
    {"silver", 0xc0c0c0},    {"aqua", 0x00ffff},  {"fuchsia", 0xff00ff},
};

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view CloseTag = "</color>";

// Accepts a name or a hash with 6 or 8 digits, either one optionally in double quotes.
bool ReadTagColor(std::string_view value, Color* out) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value.front() == '#') {
    if (value.size() != 7 && value.size() != 9) return false;
    bool ok = false;
    *out = Color::FromHex(std::string(value).c_str(), &ok);
    return ok;
  }
  return NamedColor(value, out);
}

// `prefix` must be lower case, as only the text is folded. `at` must not exceed the text's size,
// or the unsigned subtraction wraps.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool NamedColor(std::string_view name, Color* out) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Named& n : NamedColors)
    if (lower == n.name) {
      *out = Color::Hex(n.rgb);
      return true;
    }
  return false;
}

std::vector<TextRun> ParseRichText(std::string_view utf8, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{base};
  std::string pending;
  // Must run before the stack changes, since the run takes the colour on top; the last field tells
  // whether a tag set it.
  auto flush = [&] {
    if (pending.empty()) return;
    runs.push_back({DecodeUtf8(pending), stack.back(), stack.size() > 1});
    pending.clear();
  };
  size_t i = 0;
  while (i < utf8.size()) {
    if (utf8[i] == '<') {
      if (StartsWithNoCase(utf8, i, OpenPrefix)) {
        const size_t end = utf8.find('>', i);
        Color c;
        if (end != std::string_view::npos &&
            ReadTagColor(utf8.substr(i + OpenPrefix.size(), end - i - OpenPrefix.size()), &c)) {
          flush();
          stack.push_back(c);
          i = end + 1;
          continue;
        }
      } else if (stack.size() > 1 && StartsWithNoCase(utf8, i, CloseTag)) {
        flush();
        stack.pop_back();
        i += CloseTag.size();
        continue;
      }
    }
    // Copying single bytes is fine for UTF-8: the byte of '<' never occurs inside a longer
    // sequence.
    pending.push_back(utf8[i]);
    ++i;
  }
  // A colour left open simply lasts to the end of the text.
  flush();
  return runs;
}

}  // namespace engine
