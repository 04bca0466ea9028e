#pragma once
// Lays a text out in a box: sizes in canvas units, glyphs at the pixel size the text will
// have on screen (font size x pixels per unit, rounded), line breaks at "\n", wrapping at
// spaces and between Chinese or Japanese characters (never before closing punctuation, and never
// leaving one character alone on a paragraph's last line), a word longer than the line broken
// between letters, the rich-text colour tag, alignment.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

class GlyphCache;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  // A font of the resource store drawn first, the game's faces filling in what it lacks;
  // null: the game's faces only.
  std::shared_ptr<const Font> font;
  float fontSize = 44;  // canvas units: titles 72, body 44, small 34 at 1080x1920
  FontWeight weight = FontWeight::Regular;
  Color color = Color::Hex(0x263238);
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = true;       // wrap at the box width; off: lines only break at "\n"
  bool richText = true;   // read <color=...> tags
  bool outline = false;   // thin dark outline (white text on coloured buttons)
  float lineSpacing = 1;  // multiple of the font's line height
  bool operator==(const TextStyle&) const = default;
};

// One glyph quad, relative to the box's bottom-left corner, canvas units, y up.
struct PlacedGlyph {
  Vec2 min{0}, max{0};
  Vec2 uvMin{0}, uvMax{0};
  Color color;
  bool tagged = false;  // coloured by a rich-text tag rather than the style's colour
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{0};  // the laid-out text: widest line x lines (canvas units)
  int lineCount = 0;
  int pixelSize = 0;
};

class TextLayout {
 public:
  // `box` in canvas units; a width <= 0 never wraps. `pixelsPerUnit` > 0.
  static TextBlock Build(GlyphCache& glyphs, std::string_view text, const TextStyle& style,
                         Vec2 box, float pixelsPerUnit);
  // The size the text needs when wrapped at `maxWidth` (<= 0: no wrapping), canvas units.
  static Vec2 Measure(GlyphCache& glyphs, std::string_view text, const TextStyle& style,
                      float maxWidth, float pixelsPerUnit);
  static int PixelSize(float fontSize, float pixelsPerUnit);
};

}  // namespace engine
