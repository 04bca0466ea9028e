#pragma once
// The fonts of the game's texts, found through fontconfig and opened with SDL2_ttf:
// DejaVu Sans (regular and bold) for Latin text, WenQuanYi Micro Hei for Chinese and
// Japanese. Each code point is drawn by the first face of its weight's chain that has it
// (Latin face, then the CJK face). Glyphs are rasterised at an exact pixel size so text is
// drawn one texel per screen pixel.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine {

enum class FontWeight { Regular, Bold };

// One rasterised glyph: straight-alpha RGBA, cropped to its ink. Pixel units; the pen sits
// on the baseline, y grows upward.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  int bearingX = 0;    // pen to the bitmap's left edge
  int bearingTop = 0;  // baseline to the bitmap's top edge (positive above)
  float advance = 0;   // pen movement after the glyph
};

// Vertical metrics of a pixel size, the largest over the faces of a chain (pixels).
struct FontMetrics {
  float ascent = 0;
  float descent = 0;  // positive below the baseline
  float lineHeight = 0;
};

class FontLibrary {
 public:
  // Starts matching the system faces on a worker thread, so that the first library made
  // (at the first text drawn) does not wait for fontconfig's start; without it the match runs
  // then. Call it at start-up, when text will be drawn.
  static void FindFacesEarly();
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when no face could be found or opened (texts then draw placeholder boxes).
  bool Ready() const { return !faces_.empty(); }
  // Adds the face `index` of a font file (a Font asset's) and answers its number, or -1 with
  // `error` set when the file does not open as a font. Adding a file again answers the same
  // number. Its bold weight is drawn as a synthetic bold.
  int AddFace(const std::string& file, int index, std::string& error);
  // Rasterises `codePoint` at `pixelSize` (1..512) with a dark outline of `outlinePixels`
  // around a white fill (0: no outline). False when no face of the chain has the glyph.
  // `firstFace` (a number from AddFace; -1: none) is tried before the weight's chain.
  bool Rasterize(char32_t codePoint, int pixelSize, FontWeight weight, int outlinePixels,
                 GlyphBitmap* out, int firstFace = -1);
  FontMetrics Metrics(int pixelSize, FontWeight weight, int firstFace = -1);
  // Files in use, for diagnostics ("path#index").
  std::vector<std::string> FaceFiles() const;

 private:
  struct Face {
    std::string path;
    int index = 0;
    bool syntheticBold = false;  // no bold file: bold text is emboldened
  };
  // Latin regular, Latin bold, CJK (absent ones dropped), then the faces of Font assets.
  std::vector<Face> faces_;
  int latinRegular_ = -1, latinBold_ = -1, cjk_ = -1;
  std::map<std::tuple<int, int, int, bool>, _TTF_Font*> open_;  // face, size, outline, bold

  std::vector<int> Chain(FontWeight weight, int firstFace) const;
  _TTF_Font* Open(int face, int pixelSize, int outline, bool syntheticBold);
};

}  // namespace engine
