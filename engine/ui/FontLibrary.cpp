/*
 * Finds the game's system faces, opens them per size and style, and turns code points into cropped
 * bitmaps. SDL2_ttf and fontconfig are reached through function tables bound at run time, so a
 * machine without them gets no system faces instead of failing to start. The constructor fills
 * faces_ from a match begun earlier on a worker thread, or made on the spot; AddFace appends to
 * the same list. Metrics and Rasterize walk the face numbers that Chain gives and take their fonts
 * from Open, which keeps them until the destructor closes them.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <future>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

// SDL2_ttf's functions used here, from the library opened by the first font library: a run
// that draws no text never maps it, nor FreeType and the shaping libraries it links.
struct TtfFunctions {
  decltype(&::TTF_CloseFont) CloseFont = nullptr;
  decltype(&::TTF_FontAscent) FontAscent = nullptr;
  decltype(&::TTF_FontDescent) FontDescent = nullptr;
  decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
  decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
  decltype(&::TTF_GlyphMetrics32) GlyphMetrics32 = nullptr;
  decltype(&::TTF_Init) Init = nullptr;
  decltype(&::TTF_OpenFontIndex) OpenFontIndex = nullptr;
  decltype(&::TTF_RenderGlyph32_Blended) RenderGlyph32_Blended = nullptr;
  decltype(&::TTF_SetFontHinting) SetFontHinting = nullptr;
  decltype(&::TTF_SetFontOutline) SetFontOutline = nullptr;
  decltype(&::TTF_SetFontStyle) SetFontStyle = nullptr;
  decltype(&::TTF_WasInit) WasInit = nullptr;
};

// The chain of && stops at the first function that does not bind, so one missing symbol rejects
// the whole table and callers need no null check per function.
bool BindTtf(const SharedLibrary& l, TtfFunctions& f, std::string& e) {
  return l.Bind("TTF_CloseFont", f.CloseFont, e) && l.Bind("TTF_FontAscent", f.FontAscent, e) &&
         l.Bind("TTF_FontDescent", f.FontDescent, e) &&
         l.Bind("TTF_FontLineSkip", f.FontLineSkip, e) &&
         l.Bind("TTF_GlyphIsProvided32", f.GlyphIsProvided32, e) &&
         l.Bind("TTF_GlyphMetrics32", f.GlyphMetrics32, e) && l.Bind("TTF_Init", f.Init, e) &&
         l.Bind("TTF_OpenFontIndex", f.OpenFontIndex, e) &&
         l.Bind("TTF_RenderGlyph32_Blended", f.RenderGlyph32_Blended, e) &&
         l.Bind("TTF_SetFontHinting", f.SetFontHinting, e) &&
         l.Bind("TTF_SetFontOutline", f.SetFontOutline, e) &&
         l.Bind("TTF_SetFontStyle", f.SetFontStyle, e) && l.Bind("TTF_WasInit", f.WasInit, e);
}

// The table of a text library's functions; null when it or one of them is missing, which is
// logged once (texts then draw placeholder boxes). Safe on any thread.
template <class Table, class BindAll>
const Table* TextLibrary(const char* file, BindAll bind) {
  // The static belongs to one instantiation, so each table type has its own result. A null result
  // is kept as well: a failed library is neither tried nor logged again.
  static const Table* const table = [&] {
    std::string error;
    const Table* functions = SharedLibrary::Functions<Table>(file, bind, error);
    if (!functions) Log::Error("UI text: " + error);
    return functions;
  }();
  return table;
}

// May be null, yet only the constructor and AddFace check it: faces_ gains entries only after that
// check, so code holding a face number or an open font can call through the table directly.
const TtfFunctions* Ttf() {
  return TextLibrary<TtfFunctions>("libSDL2_ttf-2.0.so.0", BindTtf);
}

// fontconfig's functions used here, opened with the first match of the system faces.
struct FontconfigFunctions {
  decltype(&::FcConfigSubstitute) ConfigSubstitute = nullptr;
  decltype(&::FcDefaultSubstitute) DefaultSubstitute = nullptr;
  decltype(&::FcFontMatch) FontMatch = nullptr;
  decltype(&::FcInit) Init = nullptr;
  decltype(&::FcNameParse) NameParse = nullptr;
  decltype(&::FcPatternDestroy) PatternDestroy = nullptr;
  decltype(&::FcPatternGetInteger) PatternGetInteger = nullptr;
  decltype(&::FcPatternGetString) PatternGetString = nullptr;
};

bool BindFontconfig(const SharedLibrary& l, FontconfigFunctions& f, std::string& e) {
  return l.Bind("FcConfigSubstitute", f.ConfigSubstitute, e) &&
         l.Bind("FcDefaultSubstitute", f.DefaultSubstitute, e) &&
         l.Bind("FcFontMatch", f.FontMatch, e) && l.Bind("FcInit", f.Init, e) &&
         l.Bind("FcNameParse", f.NameParse, e) && l.Bind("FcPatternDestroy", f.PatternDestroy, e) &&
         l.Bind("FcPatternGetInteger", f.PatternGetInteger, e) &&
         l.Bind("FcPatternGetString", f.PatternGetString, e);
}

const FontconfigFunctions* Fontconfig() {
  return TextLibrary<FontconfigFunctions>("libfontconfig.so.1", BindFontconfig);
}

// An empty path means not found; `index` selects the face inside a collection file.
struct FoundFile {
  std::string path;
  int index = 0;
};

// The file fontconfig matches for `pattern`; empty when its family is not `family` (the
// closest match of another family would give wrong glyph shapes for the chain).
FoundFile FindFace(const char* pattern, const char* family) {
  FoundFile found;
  FcPattern* pat = Fontconfig()->NameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return found;
  // Fontconfig expects both substitutions on a pattern before it is matched.
  Fontconfig()->ConfigSubstitute(nullptr, pat, FcMatchPattern);
  Fontconfig()->DefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = Fontconfig()->FontMatch(nullptr, pat, &result);
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    if (Fontconfig()->PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        Fontconfig()->PatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(matchedFamily), family) == 0) {
      Fontconfig()->PatternGetInteger(match, FC_INDEX, 0, &index);
      // The string belongs to `match`, so it must be copied before the pattern is destroyed below.
      found.path = reinterpret_cast<const char*>(file);
      found.index = index;
    }
    Fontconfig()->PatternDestroy(match);
  }
  Fontconfig()->PatternDestroy(pat);
  return found;
}

// Copies the ink of a rendered glyph surface into `rgba` and returns its box in the surface.
struct Ink {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
  bool Empty() const { return x1 < x0; }
};

Ink FindInk(SDL_Surface* s) {
  // Starts inverted, beyond the far edges, so the first inked pixel sets all four sides. A surface
  // with no alpha anywhere keeps x1 at -1 and so counts as empty.
  Ink ink{s->w, s->h, -1, -1};
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[x * 4 + 3] != 0) {
        ink.x0 = std::min(ink.x0, x);
        ink.x1 = std::max(ink.x1, x);
        ink.y0 = std::min(ink.y0, y);
        ink.y1 = std::max(ink.y1, y);
      }
  }
  return ink;
}

// The caller frees the result; null when rendering or conversion fails. The conversion matters
// because FindInk, BlendOnto and the final copy all read four bytes per pixel with alpha last.
SDL_Surface* RenderGlyph(TTF_Font* font, char32_t cp, SDL_Color color) {
  SDL_Surface* raw = Ttf()->RenderGlyph32_Blended(font, cp, color);
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

// Source-over of `src` (straight alpha) onto `dst` at (dx, dy); both RGBA32.
void BlendOnto(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
  for (int y = 0; y < src->h; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= dst->h) continue;
    const auto* s = static_cast<const uint8_t*>(src->pixels) + y * src->pitch;
    auto* d = static_cast<uint8_t*>(dst->pixels) + ty * dst->pitch;
    for (int x = 0; x < src->w; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= dst->w) continue;
      const float sa = s[x * 4 + 3] / 255.f;
      const float da = d[tx * 4 + 3] / 255.f;
      // Dividing the colour by the combined alpha keeps it straight. Over a fully transparent
      // pixel da is 0, so the source colour comes through instead of being darkened; over an
      // opaque one, half alpha of 200 on 100 gives 150.
      const float oa = sa + da * (1 - sa);
      for (int k = 0; k < 3; ++k) {
        const float c = oa > 0 ? (s[x * 4 + k] * sa + d[tx * 4 + k] * da * (1 - sa)) / oa : 0;
        d[tx * 4 + k] = static_cast<uint8_t>(std::clamp(c, 0.f, 255.f));
      }
      d[tx * 4 + 3] = static_cast<uint8_t>(std::clamp(oa * 255.f, 0.f, 255.f));
    }
  }
}

// The game's system faces, in the order of the library's slots: Latin regular, Latin bold,
// CJK.
struct SystemFace {
  const char* pattern;
  const char* family;
  // Becomes the face's syntheticBold flag in the constructor, since this table has no bold entry
  // for the CJK family.
  bool cjk;
};
constexpr SystemFace SystemFaces[] = {
    {"DejaVu Sans:style=Book", "DejaVu Sans", false},
    {"DejaVu Sans:style=Bold", "DejaVu Sans", false},
    {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei", true},
};

struct SystemMatch {
  bool started = false;                                 // fontconfig could start
  std::array<FoundFile, std::size(SystemFaces)> files;  // empty paths for faces not found
};

// Touches only fontconfig, so it may run on another thread.
SystemMatch MatchSystemFaces() {
  SystemMatch match;
  // FindFace uses the fontconfig table without checking it, so it may run only once the table and
  // its start have both succeeded here.
  match.started = Fontconfig() && Fontconfig()->Init();
  if (match.started)
    for (size_t i = 0; i < match.files.size(); ++i)
      match.files[i] = FindFace(SystemFaces[i].pattern, SystemFaces[i].family);
  return match;
}

// One future shared by FindFacesEarly and the constructor. Coming from std::async, it waits for
// its task when destroyed, so a match nobody collected is still finished at exit.
std::future<SystemMatch>& EarlyMatch() {
  static std::future<SystemMatch> match;
  return match;
}

}  // namespace

void FontLibrary::FindFacesEarly() {
  std::future<SystemMatch>& match = EarlyMatch();
  // A pending match is left alone: assigning over its future would block until that task ended.
  if (!match.valid()) match = std::async(std::launch::async, MatchSystemFaces);
}

FontLibrary::FontLibrary() {
  if (!Ttf()) return;  // logged: texts draw placeholder boxes
  if (!Ttf()->WasInit() && Ttf()->Init() != 0) {
    Log::Error(std::string("UI text: SDL_ttf failed to start: ") + SDL_GetError());
    return;
  }
  std::future<SystemMatch>& early = EarlyMatch();
  // get() waits for the worker if needed and leaves the future invalid, so a later library does
  // its own match unless FindFacesEarly is called again.
  const SystemMatch match = early.valid() ? early.get() : MatchSystemFaces();
  if (!match.started) Log::Warning("UI text: fontconfig failed to start");
  // Must keep the order of SystemFaces, as both are walked with the same index.
  int* const slots[] = {&latinRegular_, &latinBold_, &cjk_};
  for (size_t i = 0; i < match.files.size(); ++i) {
    if (match.files[i].path.empty()) {
      Log::Warning(std::string("UI text: font not found: ") + SystemFaces[i].pattern);
      // The slot stays -1 and later faces close the gap: without the bold file, regular is 0 and
      // CJK is 1.
      continue;
    }
    *slots[i] = static_cast<int>(faces_.size());
    faces_.push_back({match.files[i].path, match.files[i].index, SystemFaces[i].cjk});
  }
}

FontLibrary::~FontLibrary() {
  // Open also stores null for fonts that failed to open.
  for (auto& [key, font] : open_)
    if (font) Ttf()->CloseFont(font);
}

std::vector<std::string> FontLibrary::FaceFiles() const {
  std::vector<std::string> out;
  for (const Face& f : faces_) out.push_back(f.path + "#" + std::to_string(f.index));
  return out;
}

// A face's number is its index in faces_, which only grows, so numbers stay valid for the
// library's life. A file equal to a system face's path and index answers that face's number and
// keeps its bold setting.
int FontLibrary::AddFace(const std::string& file, int index, std::string& error) {
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].path == file && faces_[i].index == index) return static_cast<int>(i);
  }
  if (!Ttf() || !Ttf()->WasInit()) {
    error = "SDL_ttf did not start";
    return -1;
  }
  // Opened only to prove that the file works as a font; the size is of no account, as Open opens
  // it again at the sizes asked for.
  TTF_Font* probe = Ttf()->OpenFontIndex(file.c_str(), 16, index);
  if (!probe) {
    error = SDL_GetError();
    return -1;
  }
  Ttf()->CloseFont(probe);
  faces_.push_back({file, index, true});
  return static_cast<int>(faces_.size()) - 1;
}

// Face numbers in the order to try. With regular 0, bold 1, CJK 2 and an added face 3, bold text
// asking for 3 gets 3, 1, 2. A number out of range is ignored, and bold falls back to the regular
// face when there is no bold one.
std::vector<int> FontLibrary::Chain(FontWeight weight, int firstFace) const {
  std::vector<int> chain;
  if (firstFace >= 0 && firstFace < static_cast<int>(faces_.size())) chain.push_back(firstFace);
  const int latin = weight == FontWeight::Bold && latinBold_ >= 0 ? latinBold_ : latinRegular_;
  if (latin >= 0) chain.push_back(latin);
  if (cjk_ >= 0) chain.push_back(cjk_);
  // Regular text uses the bold face only when nothing else is left.
  if (chain.empty() && latinBold_ >= 0) chain.push_back(latinBold_);
  return chain;
}

// Size, outline and style are state of a TTF_Font, so each combination gets a font of its own
// rather than switching a shared one. `face` must be a valid index, as the numbers from Chain are.
TTF_Font* FontLibrary::Open(int face, int pixelSize, int outline, bool syntheticBold) {
  const auto key = std::make_tuple(face, pixelSize, outline, syntheticBold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const Face& f = faces_[face];
  TTF_Font* font = Ttf()->OpenFontIndex(f.path.c_str(), pixelSize, f.index);
  if (!font) {
    Log::Warning("UI text: cannot open " + f.path + ": " + SDL_GetError());
  } else {
    Ttf()->SetFontHinting(font, TTF_HINTING_LIGHT);
    Ttf()->SetFontOutline(font, outline);
    if (syntheticBold) Ttf()->SetFontStyle(font, TTF_STYLE_BOLD);
  }
  // Null is stored too, so a font that cannot be opened is tried and logged once per key.
  open_[key] = font;
  return font;
}

// Takes the largest values over the whole chain, so a line's height does not depend on which face
// draws its characters. SDL_ttf gives the descent as a negative number, hence the sign change.
// With no usable font, size 20 yields ascent 16, descent 4 and line height 24.
FontMetrics FontLibrary::Metrics(int pixelSize, FontWeight weight, int firstFace) {
  assert(pixelSize > 0 && "font pixel size must be positive");
  FontMetrics m;
  for (int face : Chain(weight, firstFace)) {
    TTF_Font* font = Open(face, pixelSize, 0, false);
    if (!font) continue;
    m.ascent = std::max(m.ascent, static_cast<float>(Ttf()->FontAscent(font)));
    m.descent = std::max(m.descent, static_cast<float>(-Ttf()->FontDescent(font)));
    m.lineHeight = std::max(m.lineHeight, static_cast<float>(Ttf()->FontLineSkip(font)));
  }
  if (m.lineHeight <= 0) {  // no font at all: keep layout sane for the placeholder boxes
    m.ascent = pixelSize * 0.8f;
    m.descent = pixelSize * 0.2f;
    m.lineHeight = pixelSize * 1.2f;
  }
  return m;
}

// The first face that opens and has the glyph settles the result, even when it yields no ink; then
// only the advance is set and the size stays 0. When the answer is false, `out` has not been
// touched.
bool FontLibrary::Rasterize(char32_t cp, int pixelSize, FontWeight weight, int outline,
                            GlyphBitmap* out, int firstFace) {
  assert(pixelSize > 0 && pixelSize <= 512 && "glyph pixel size out of range");
  for (int face : Chain(weight, firstFace)) {
    const bool syntheticBold = weight == FontWeight::Bold && faces_[face].syntheticBold;
    TTF_Font* font = Open(face, pixelSize, 0, syntheticBold);
    if (!font || !Ttf()->GlyphIsProvided32(font, cp)) continue;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    Ttf()->GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance);
    *out = GlyphBitmap{};
    out->advance = static_cast<float>(advance);
    SDL_Surface* fill = RenderGlyph(font, cp, SDL_Color{255, 255, 255, 255});
    if (!fill) return true;  // provided but nothing to draw (a space)
    const Ink ink = FindInk(fill);
    if (ink.Empty()) {
      SDL_FreeSurface(fill);
      return true;
    }
    // The rendered surface puts the pen at x = max(0, -minx) on the baseline y = ascent.
    const int originX = std::max(0, -minx);
    const int baseline = Ttf()->FontAscent(font);
    SDL_Surface* result = fill;
    Ink box = ink;
    if (outline > 0) {
      TTF_Font* outlined = Open(face, pixelSize, outline, syntheticBold);
      SDL_Surface* ring = outlined ? RenderGlyph(outlined, cp, SDL_Color{0, 0, 0, 255}) : nullptr;
      const Ink ringInk = ring ? FindInk(ring) : Ink{};
      // The two surfaces place their ink differently, so the fill is aligned by ink boxes. With
      // fill ink starting at 1, ring ink at 0 and an outline of 2, the offset is 1 and the fill's
      // ink lands at 2, inside the ring.
      if (ring && !ringInk.Empty()) {
        // The outline's ink is the fill's grown by `outline` on every side.
        BlendOnto(ring, fill, ringInk.x0 + outline - ink.x0, ringInk.y0 + outline - ink.y0);
        SDL_FreeSurface(fill);
        result = ring;
        box = {ringInk.x0, ringInk.y0, ringInk.x1, ringInk.y1};
        // Measured from the fill, whose pen position is known, then widened by the outline to the
        // left and upward.
        out->bearingX = ink.x0 - originX - outline;
        out->bearingTop = baseline - ink.y0 + outline;
      } else if (ring) {
        SDL_FreeSurface(ring);
      }
    }
    // Also reached when an outline was asked for but gave no ink: the plain fill is used. With
    // minx -2 the pen is at 2, so ink from column 0 has bearingX -2; a baseline of 20 and ink from
    // row 5 give bearingTop 15.
    if (result == fill) {
      out->bearingX = ink.x0 - originX;
      out->bearingTop = baseline - ink.y0;
    }
    out->width = box.x1 - box.x0 + 1;
    out->height = box.y1 - box.y0 + 1;
    out->rgba.resize(static_cast<size_t>(out->width) * out->height * 4);
    // Copied row by row because the surface's pitch can exceed the width of the ink box.
    for (int y = 0; y < out->height; ++y)
      std::memcpy(
          &out->rgba[static_cast<size_t>(y) * out->width * 4],
          static_cast<const uint8_t*>(result->pixels) + (box.y0 + y) * result->pitch + box.x0 * 4,
          static_cast<size_t>(out->width) * 4);
    SDL_FreeSurface(result);
    return true;
  }
  return false;
}

}  // namespace engine
