#pragma once
// The rich-text colour tag of labels: "<color=NAME>...</color>" or "<color=#rrggbb[aa]>...",
// nestable. A tag that cannot be read (unknown name, bad hex, missing '>') stays as literal
// text, so a typo shows on screen rather than eating the text. A closing tag without an
// opening one is also literal.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
  std::u32string text;
  Color color;
  bool tagged = false;  // inside a colour tag (else `color` is the base colour)
};

// Splits `utf8` into runs of one colour; `base` is the colour outside every tag.
std::vector<TextRun> ParseRichText(std::string_view utf8, Color base);
// The colour of a tag name ("red", "darkblue", ...; case-insensitive); false when unknown.
bool NamedColor(std::string_view name, Color* out);

}  // namespace engine
