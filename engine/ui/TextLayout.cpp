/*
 * Turns a string into coloured glyph quads, or only into the size it needs. Both entry points run
 * LayOut, which works in screen pixels: it splits the text into colour runs, fetches a glyph per
 * character and passes each newline-ended paragraph to WrapParagraph. Build then aligns the lines
 * from the top down and divides by the pixel density to return to canvas units. Measure uses the
 * same line step and block height, so the two agree for equal widths.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

// One character with its colour and glyph together, so both follow it when wrapping moves it to
// another line.
struct Item {
  char32_t cp;
  Color color;
  bool tagged;
  GlyphEntry glyph;  // a copy: the cache may start over while a text is laid out
};

// U+3000 is the full-width space. A no-break space is left out, so it opens no break between Latin
// words.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Kana and Hangul syllables fall in these ranges too, so Korean text may also break between
// syllables.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// Characters that must not begin a line.
bool IsClosing(char32_t c) {
  static constexpr std::u32string_view closing = U",.!?:;)]}，。、！？：；）」』】〉》ー・…";
  return closing.find(c) != std::u32string_view::npos;
}

// Sentence and clause ends, after which a moved line break reads best.
bool IsClauseEnd(char32_t c) {
  static constexpr std::u32string_view ends = U",.!?;，。、！？；…";
  return ends.find(c) != std::u32string_view::npos;
}

// Digits, symbols and opening brackets count as letters here.
bool IsLetter(char32_t c) {
  return !IsSpace(c) && !IsClosing(c);
}

// The space test comes first: a run of spaces stays on the upper line, and the break falls before
// the first character after it.
bool BreakAllowedBefore(const Item& prev, const Item& cur) {
  if (IsSpace(prev.cp)) return !IsSpace(cur.cp);
  if (IsClosing(cur.cp)) return false;
  return IsCjk(cur.cp) || IsCjk(prev.cp);
}

using Line = std::vector<Item>;

// Trailing spaces are left out, so they shift neither centred nor right-aligned text.
float LineWidth(const Line& line) {
  size_t end = line.size();
  while (end > 0 && IsSpace(line[end - 1].cp)) --end;
  float w = 0;
  for (size_t i = 0; i < end; ++i) w += line[i].glyph.advance;
  return w;
}

// Unlike LineWidth, this counts trailing spaces.
float Advance(Line::const_iterator begin, Line::const_iterator end) {
  float w = 0;
  for (auto i = begin; i != end; ++i) w += i->glyph.advance;
  return w;
}

// A wrapped paragraph's last line holding a single letter or character (with its closing
// punctuation) takes the end of the line above, so no character stands alone: from the last
// clause end in that line's second half when one is there, else its last breakable piece; only
// where the moved piece still fits `maxWidth` and leaves a letter above.
void AvoidLoneLastLetter(std::vector<Line>& lines, size_t first, float maxWidth) {
  // Lines before `first` belong to earlier paragraphs and must not be borrowed from.
  if (lines.size() < first + 2) return;
  Line& last = lines.back();
  Line& above = lines[lines.size() - 2];
  if (above.empty()) return;
  if (std::count_if(last.begin(), last.end(), [](const Item& i) { return IsLetter(i.cp); }) != 1)
    return;
  const float lastWidth = Advance(last.begin(), last.end());
  // `k` is the index in `above` of the first item to move; both sides of the cut must keep a
  // letter.
  auto fits = [&](size_t k) {
    return Advance(above.begin() + static_cast<long>(k), above.end()) + lastWidth <= maxWidth &&
           std::any_of(above.begin(), above.begin() + static_cast<long>(k),
                       [](const Item& i) { return IsLetter(i.cp); }) &&
           std::any_of(above.begin() + static_cast<long>(k), above.end(),
                       [](const Item& i) { return IsLetter(i.cp); });
  };
  size_t chosen = 0;
  // Goes backwards, so the shortest piece wins. With 10 items above, k runs from 9 down to 5.
  for (size_t k = above.size() - 1; k >= (above.size() + 1) / 2 && k > 0; --k)
    if (IsClauseEnd(above[k - 1].cp) && BreakAllowedBefore(above[k - 1], above[k]) && fits(k)) {
      chosen = k;
      break;
    }
  // Only the last piece that starts with a letter is tried; if it does not fit, the lines stay as
  // they are.
  for (size_t k = above.size() - 1; chosen == 0 && k > 0; --k)
    if (BreakAllowedBefore(above[k - 1], above[k]) && IsLetter(above[k].cp)) {
      if (fits(k)) chosen = k;
      break;
    }
  if (chosen == 0) return;
  // Copy before the resize, which destroys the moved items.
  last.insert(last.begin(), above.begin() + static_cast<long>(chosen), above.end());
  above.resize(chosen);
}

// Splits the items of one paragraph into lines no wider than maxWidth pixels (<= 0: one line).
void WrapParagraph(const Line& paragraph, float maxWidth, std::vector<Line>& lines) {
  const size_t first = lines.size();
  Line line;
  float width = 0;
  size_t lastBreak = 0;  // index in `line` before which a break is allowed; 0: none
  for (const Item& item : paragraph) {
    const float advance = item.glyph.advance;
    // A break before this item counts too, so a line fills up to the item that overflows it.
    if (!line.empty() && BreakAllowedBefore(line.back(), item)) lastBreak = line.size();
    // Spaces never wrap but hang past the edge, and an empty line takes any item, so a glyph wider
    // than the line still gets placed.
    if (maxWidth > 0 && !line.empty() && !IsSpace(item.cp) && width + advance > maxWidth) {
      Line next;
      // With advances of 10 and maxWidth 50, "aaa bbb" overflows at the second b: "aaa " is pushed
      // and the first b carried over. With no break recorded, the word is cut before this item.
      if (lastBreak > 0) {
        next.assign(line.begin() + static_cast<long>(lastBreak), line.end());
        line.resize(lastBreak);
      }
      lines.push_back(std::move(line));
      line = std::move(next);
      width = 0;
      for (const Item& i : line) width += i.glyph.advance;
      // lastBreak was the latest break, so the carried tail has none inside it.
      lastBreak = !line.empty() && BreakAllowedBefore(line.back(), item) ? line.size() : 0;
    }
    line.push_back(item);
    width += advance;
  }
  // An empty paragraph still adds one empty line, which keeps blank lines in the text.
  lines.push_back(std::move(line));
  if (maxWidth > 0) AvoidLoneLastLetter(lines, first, maxWidth);
}

struct Laid {
  std::vector<Line> lines;
  FontMetrics metrics;
  int pixelSize;
};

Laid LayOut(GlyphCache& glyphs, std::string_view text, const TextStyle& style, float maxWidthPx,
            float pixelsPerUnit) {
  Laid laid;
  laid.pixelSize = TextLayout::PixelSize(style.fontSize, pixelsPerUnit);
  const int face = style.font ? style.font->Face() : -1;
  laid.metrics = glyphs.Metrics(laid.pixelSize, style.weight, face);
  // Tags are removed before wrapping, so they take up no width.
  std::vector<TextRun> runs = style.richText
                                  ? ParseRichText(text, style.color)
                                  : std::vector<TextRun>{{DecodeUtf8(text), style.color, false}};
  // Kept across runs, so a colour change inside a word does not break it.
  Line paragraph;
  auto endParagraph = [&] {
    WrapParagraph(paragraph, style.wrap ? maxWidthPx : 0, laid.lines);
    paragraph.clear();
  };
  for (const TextRun& run : runs)
    for (char32_t cp : run.text) {
      // Dropping it makes "\r\n" a single line break.
      if (cp == U'\r') continue;
      if (cp == U'\n') {
        endParagraph();
        continue;
      }
      const char32_t shown = cp == U'\t' ? U' ' : cp;
      paragraph.push_back({shown, run.color, run.tagged,
                           glyphs.Get(shown, laid.pixelSize, style.weight, style.outline, face)});
    }
  // The last paragraph has no newline to end it.
  endParagraph();
  return laid;
}

float BlockHeightPx(const Laid& laid, float lineStep) {
  // Without this, the unsigned size() - 1 would wrap around.
  if (laid.lines.empty()) return 0;
  // Spacing applies only between lines: 3 lines with step 60 and line height 50 give 170.
  return (laid.lines.size() - 1) * lineStep + laid.metrics.lineHeight;
}

}  // namespace

int TextLayout::PixelSize(float fontSize, float pixelsPerUnit) {
  assert(pixelsPerUnit > 0 && "text needs a positive pixel density");
  // Stays within the sizes Rasterize accepts; 44 units at 1.5 pixels per unit give 66.
  return std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1, 512);
}

Vec2 TextLayout::Measure(GlyphCache& glyphs, std::string_view text, const TextStyle& style,
                         float maxWidth, float pixelsPerUnit) {
  const Laid laid = LayOut(glyphs, text, style, maxWidth * pixelsPerUnit, pixelsPerUnit);
  float widest = 0;
  for (const Line& line : laid.lines) widest = std::max(widest, LineWidth(line));
  // Must match the step in Build, or measured heights would differ from drawn ones.
  const float step = std::round(laid.metrics.lineHeight * style.lineSpacing);
  return Vec2(widest, BlockHeightPx(laid, step)) / pixelsPerUnit;
}

TextBlock TextLayout::Build(GlyphCache& glyphs, std::string_view text, const TextStyle& style,
                            Vec2 box, float ppu) {
  const Laid laid = LayOut(glyphs, text, style, box.x * ppu, ppu);
  TextBlock block;
  block.pixelSize = laid.pixelSize;
  block.lineCount = static_cast<int>(laid.lines.size());
  const float step = std::round(laid.metrics.lineHeight * style.lineSpacing);
  const float heightPx = BlockHeightPx(laid, step);
  const Vec2 boxPx = box * ppu;
  // With y up, Middle puts a 100-pixel block in a 200-pixel box at top 150, leaving 50 on each
  // side.
  float top = boxPx.y;  // y of the block's top edge, pixels from the box's bottom
  if (style.verticalAlign == TextVerticalAlign::Middle)
    top = std::round((boxPx.y + heightPx) * 0.5f);
  else if (style.verticalAlign == TextVerticalAlign::Bottom)
    top = heightPx;
  float widest = 0;
  for (size_t l = 0; l < laid.lines.size(); ++l) {
    const Line& line = laid.lines[l];
    const float width = LineWidth(line);
    widest = std::max(widest, width);
    float pen = 0;
    if (style.align == TextAlign::Center)
      pen = std::round((boxPx.x - width) * 0.5f);
    else if (style.align == TextAlign::Right)
      pen = std::round(boxPx.x - width);
    // Lines go down as y falls: top 200, ascent 40 and step 50 give baselines 160 and 110.
    const float baseline = top - laid.metrics.ascent - l * step;
    for (const Item& item : line) {
      const GlyphEntry& g = item.glyph;
      // Glyphs without ink, such as spaces, add no quad but still move the pen.
      if (g.hasInk) {
        PlacedGlyph p;
        p.min = Vec2(pen + g.left, baseline + g.bottom) / ppu;
        p.max = Vec2(pen + g.right, baseline + g.top) / ppu;
        p.uvMin = g.uvMin;
        p.uvMax = g.uvMax;
        p.color = item.color;
        p.tagged = item.tagged;
        block.glyphs.push_back(p);
      }
      pen += g.advance;
    }
  }
  block.size = Vec2(widest, heightPx) / ppu;
  return block;
}

}  // namespace engine
