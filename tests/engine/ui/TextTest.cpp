#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiResources.h"

namespace engine::test {
namespace {

struct RichCase {
  const char* text;
  std::vector<std::pair<std::u32string, unsigned>> runs;  // text, rgb
};

TEST(RichText, ColourTagsByNameAndHexNestAndUnreadableTagsStayLiteral) {
  const Color base = Color::Hex(0x263238);
  // A closing tag returns to the colour around it, so 3 is dark blue again after the lime 2. A tag
  // that can't be read changes no colour and starts no run: it and its closing tag stay in one run
  // of the base colour. Tag and colour names ignore case.
  const RichCase cases[] = {
      {"plain", {{U"plain", 0x263238}}},
      {"a<color=red>b</color>c", {{U"a", 0x263238}, {U"b", 0xff0000}, {U"c", 0x263238}}},
      {"<color=#37d67a>ok</color>", {{U"ok", 0x37d67a}}},
      {"<COLOR=Olive>x</color>", {{U"x", 0x808000}}},
      {"<color=darkblue>1<color=lime>2</color>3</color>",
       {{U"1", 0x0000a0}, {U"2", 0x00ff00}, {U"3", 0x0000a0}}},
      {"<color=nope>x</color>", {{U"<color=nope>x</color>", 0x263238}}},
      {"<color=#12>x", {{U"<color=#12>x", 0x263238}}},
      {"stray</color>", {{U"stray</color>", 0x263238}}},
  };
  for (const RichCase& c : cases) {
    const auto runs = ParseRichText(c.text, base);
    // Stops the test on a mismatch, as the loop below indexes both lists by the same count.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
      EXPECT_EQ(runs[i].color, Color::Hex(c.runs[i].second)) << c.text << " run " << i;
    }
  }
}

class TextLayoutTest : public ::testing::Test {
 protected:
  GlyphCache& glyphs = UiResources::Get().Glyphs();
  TextStyle style;

  // Without loaded fonts no measurement means anything, so the test stops here.
  void SetUp() override { ASSERT_TRUE(UiResources::Get().Fonts().Ready()); }
  // The independent answer: the sum of the fonts' own advances at the pixel size.
  float Advances(std::u32string_view text, int pixelSize) {
    // Adds no kerning, so it equals the layout's width only while the layout adds none either.
    float sum = 0;
    for (char32_t c : text) {
      GlyphBitmap b;
      EXPECT_TRUE(UiResources::Get().Fonts().Rasterize(c, pixelSize, style.weight, 0, &b));
      sum += b.advance;
    }
    return sum;
  }
};

TEST_F(TextLayoutTest, MixedChineseAndLatinMeasureAsTheSumOfTheirFontsAdvances) {
  style.fontSize = 44;
  for (float ppu : {1.f, 1.5f}) {
    const int px = TextLayout::PixelSize(44, ppu);
    // The width of 0 sets no limit: the text has two spaces, yet measures one line high. Results
    // are in canvas units, hence the division of pixel sums by ppu.
    const Vec2 size = TextLayout::Measure(glyphs, "Coins 金币 x20", style, 0, ppu);
    EXPECT_FLOAT_EQ(size.x, Advances(U"Coins 金币 x20", px) / ppu) << ppu;
    EXPECT_FLOAT_EQ(size.y, glyphs.Metrics(px, style.weight).lineHeight / ppu) << ppu;
  }
  // The Chinese glyphs come from the CJK face: square, one em wide, unlike any Latin letter.
  GlyphBitmap han;
  ASSERT_TRUE(UiResources::Get().Fonts().Rasterize(0x91D1, 44, FontWeight::Regular, 0, &han));
  // The advance equals the font size, which is what one em wide means.
  EXPECT_FLOAT_EQ(han.advance, 44);
  EXPECT_GT(han.width, 30);
}

TEST_F(TextLayoutTest, AFontAssetIsDrawnFirstAndTheGamesFacesFillInWhatItLacks) {
  std::string boldFile;
  for (const std::string& face : UiResources::Get().Fonts().FaceFiles()) {
    // The path ends at the last '#'; with no '#', substr keeps the whole string. The loop runs on,
    // so the last bold face found is used.
    if (face.find("Bold") != std::string::npos) boldFile = face.substr(0, face.rfind('#'));
  }
  if (boldFile.empty()) GTEST_SKIP() << "no bold system face to load as a font asset";
  const LoadedAsset loaded = Font::Load(AssetFile{"Fonts/Bold", boldFile});
  const auto font = std::dynamic_pointer_cast<const Font>(loaded.asset);
  ASSERT_NE(font, nullptr);

  TextStyle regular;
  TextStyle bold;
  bold.weight = FontWeight::Bold;
  // Its weight stays at the default, so any bold width below comes from the asset alone.
  TextStyle withFont;
  withFont.font = font;
  const auto width = [this](const char* text, const TextStyle& s) {
    return TextLayout::Measure(glyphs, text, s, 0, 1).x;
  };
  // The asset is the bold file, so Latin text measures as the bold weight does...
  EXPECT_FLOAT_EQ(width("Width Wins", withFont), width("Width Wins", bold));
  // Proves the two weights differ in width, without which the equality above would show nothing.
  EXPECT_GT(width("Width Wins", withFont), width("Width Wins", regular));
  // ...while the Chinese it lacks comes from the game's CJK face, as for any label.
  EXPECT_FLOAT_EQ(width("金币", withFont), width("金币", regular));

  // A file that can't be opened gives a null asset, not an exception.
  const LoadedAsset broken = Font::Load(AssetFile{"Fonts/Missing", "/nonexistent/font.ttf"});
  EXPECT_EQ(broken.asset, nullptr);
}

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenCjkCharactersAndNeverBeforeClosingPunctuation) {
  style.fontSize = 40;
  const float han = Advances(U"中", 40);
  // Five Chinese characters per line, twelve characters: three lines.
  EXPECT_EQ(TextLayout::Build(glyphs, "一二三四五六七八九十百千", style, {han * 5 + 1, 1000}, 1)
                .lineCount,
            3);
  // "。" may not start a line: the character before it moves down with it.
  const TextBlock kinsoku =
      TextLayout::Build(glyphs, "一二三四五。六", style, {han * 5 + 1, 1000}, 1);
  EXPECT_EQ(kinsoku.lineCount, 2);
  EXPECT_FLOAT_EQ(kinsoku.size.x, han * 4);
  // Latin wraps at the space; trailing spaces do not count toward a line's width.
  const float hello = Advances(U"Hello", 40);
  const TextBlock words = TextLayout::Build(glyphs, "Hello world", style, {hello + 20, 1000}, 1);
  EXPECT_EQ(words.lineCount, 2);
  EXPECT_FLOAT_EQ(words.size.x, std::max(hello, Advances(U"world", 40)));
  // A word longer than the line breaks between letters; "\n" always breaks; no wrap: one line.
  EXPECT_GE(TextLayout::Build(glyphs, "Supercalifragilistic", style, {hello, 1000}, 1).lineCount,
            3);
  EXPECT_EQ(TextLayout::Build(glyphs, "a\nb\n\nc", style, {1000, 1000}, 1).lineCount, 4);
  style.wrap = false;
  EXPECT_EQ(TextLayout::Build(glyphs, "Hello world", style, {hello, 1000}, 1).lineCount, 1);
}

TEST_F(TextLayoutTest, NoCharacterStandsAloneOnAParagraphsLastLine) {
  style.fontSize = 40;
  style.align = TextAlign::Center;
  const float han = Advances(U"中", 40);
  struct Case {
    const char* text;
    float widthInHan;      // 0: the width of "Tap here to jum"
    const char* expected;  // the same text broken by hand where the layout must break it
  };
  const Case cases[] = {
      // The lone "吗？" pulls the second sentence down from the clause end.
      {"注销后将退出当前账号。确定要注销吗？", 16, "注销后将退出当前账号。\n确定要注销吗？"},
      // Without a clause end, one more character comes down.
      {"一二三四五六七八九十百", 5, "一二三四五\n六七八九\n十百"},
      {"一二三四五。", 5, "一二三\n四五。"},
      // Only a paragraph's last line counts; a last line of two stays.
      {"一二三四五六\n一二", 5, "一二三四\n五六\n一二"},
      {"一二三四五六七", 5, "一二三四五\n六七"},
      // A last Latin word of one letter takes the word before it along.
      {"Tap here to jump a", 0, "Tap here to\njump a"},
  };
  const float jump = Advances(U"Tap here to jum", 40);
  for (const Case& c : cases) {
    const float width = c.widthInHan > 0 ? han * c.widthInHan + 1 : jump;
    const TextBlock got = TextLayout::Build(glyphs, c.text, style, {width, 1000}, 1);
    const TextBlock want = TextLayout::Build(glyphs, c.expected, style, {width, 1000}, 1);
    EXPECT_EQ(got.lineCount, want.lineCount) << c.text;
    ASSERT_EQ(got.glyphs.size(), want.glyphs.size()) << c.text;
    for (size_t i = 0; i < got.glyphs.size(); ++i) {
      EXPECT_EQ(got.glyphs[i].min, want.glyphs[i].min) << c.text << " glyph " << i;
      EXPECT_EQ(got.glyphs[i].max, want.glyphs[i].max) << c.text << " glyph " << i;
    }
  }
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  style.fontSize = 40;
  const Vec2 box{600, 300};
  const float width = Advances(U"Play", 40);
  auto inkSpan = [&](const TextBlock& b) {
    // Starts inside out, so the first glyph replaces both corners.
    Vec2 lo(1e9f), hi(-1e9f);
    for (const PlacedGlyph& g : b.glyphs) {
      lo = glm::min(lo, g.min);
      hi = glm::max(hi, g.max);
    }
    return std::make_pair(lo, hi);
  };
  style.align = TextAlign::Left;
  style.verticalAlign = TextVerticalAlign::Top;
  const auto [leftLo, leftHi] = inkSpan(TextLayout::Build(glyphs, "Play", style, box, 1));
  style.align = TextAlign::Right;
  style.verticalAlign = TextVerticalAlign::Bottom;
  const auto [rightLo, rightHi] = inkSpan(TextLayout::Build(glyphs, "Play", style, box, 1));
  style.align = TextAlign::Center;
  style.verticalAlign = TextVerticalAlign::Middle;
  const auto [midLo, midHi] = inkSpan(TextLayout::Build(glyphs, "Play", style, box, 1));
  // The ink starts a little off the line's edge, but by the same amount in both blocks, so the
  // difference leaves just the free width.
  EXPECT_NEAR(rightLo.x - leftLo.x, box.x - width, 0.5f);
  EXPECT_NEAR(midLo.x - leftLo.x, (box.x - width) / 2, 1);
  // Y grows upwards: top-aligned ink ends within 40 of the box's height, bottom-aligned ink starts
  // within 40 of 0.
  EXPECT_LE(leftHi.y, box.y);
  EXPECT_GT(leftHi.y, box.y - 40);
  EXPECT_GE(rightLo.y, 0);
  EXPECT_LT(rightLo.y, 40);
  // The ink's middle is not the line's middle, as "y" hangs below the baseline, so the tolerance
  // is wider.
  EXPECT_NEAR((midLo.y + midHi.y) / 2, box.y / 2, 10);
}

TEST_F(TextLayoutTest, AGlyphNoFontHasDrawsABoxAndIsLoggedOnce) {
  std::vector<std::string> lines;
  // Keeps lines about this code point only, so unrelated logging can't change the count. The sink
  // refers to a local list and has to be removed before the test ends.
  const int sink = Log::AddSink([&](LogLevel, const std::string& l) {
    if (l.find("U+10FFFD") != std::string::npos) lines.push_back(l);
  });
  // The bytes are U+10FFFD in UTF-8. "b" is a separate literal because a hex escape takes every
  // hex digit that follows, and b is one.
  const TextBlock first = TextLayout::Build(glyphs,
                                            "a\xF4\x8F\xBF\xBD"
                                            "b",
                                            style, {0, 0}, 1);
  // A second text at another scale rasterises at a new pixel size, yet must not log again.
  TextLayout::Build(glyphs, "\xF4\x8F\xBF\xBD", style, {0, 0}, 2);
  Log::RemoveSink(sink);
  EXPECT_EQ(lines.size(), 1u);
  ASSERT_EQ(first.glyphs.size(), 3u);  // a, the box, b
  EXPECT_GT(first.glyphs[1].max.x - first.glyphs[1].min.x, 5);
  EXPECT_TRUE(glyphs.MissingCodePoints().count(0x10FFFD));
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedAtTheScaledPixelSize) {
  style.fontSize = 44;
  const TextBlock at1 = TextLayout::Build(glyphs, "H", style, {0, 0}, 1);
  const TextBlock at2 = TextLayout::Build(glyphs, "H", style, {0, 0}, 2);
  EXPECT_EQ(at1.pixelSize, 44);
  EXPECT_EQ(at2.pixelSize, 88);
  ASSERT_EQ(at2.glyphs.size(), 1u);
  // Twice the pixels, the same size in canvas units: the texels map one to one to pixels.
  const Vec2 uvSpan = (at2.glyphs[0].uvMax - at2.glyphs[0].uvMin) * float(UiAtlas::Size);
  const Vec2 quad = (at2.glyphs[0].max - at2.glyphs[0].min) * 2.f;
  EXPECT_FLOAT_EQ(uvSpan.x, quad.x);
  EXPECT_FLOAT_EQ(uvSpan.y, quad.y);
  // Heights are whole pixels at each scale, so in canvas units they agree only to within rounding.
  EXPECT_NEAR(at2.glyphs[0].max.y - at2.glyphs[0].min.y, at1.glyphs[0].max.y - at1.glyphs[0].min.y,
              1);
}

}  // namespace
}  // namespace engine::test
