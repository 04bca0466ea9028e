#pragma once
// A text drawn in its rectangle: wrapped at the box width (or not), aligned, with rich-text
// colour tags, clipped to the box so a text larger than it never spills outside. Glyphs are
// rasterised at the canvas's pixel size, so text is sharp at any screen resolution.
#include <string>
#include <string_view>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiLabel : public CopyableComponent<UiLabel, UiGraphic> {
 public:
  UiLabel() { acceptsPointer = false; }

  const std::string& Text() const { return text_; }
  // Setting the text it already shows changes nothing (and allocates nothing), so a label
  // may be set every frame.
  void SetText(std::string_view text) {
    if (text != text_) text_.assign(text);
  }
  // The style's colour is ignored: the graphic's colour is the text colour.
  TextStyle style;
  bool clipToBox = true;
  // Above 0: a text that does not fit its box at style.fontSize is drawn smaller, down to this
  // size (canvas units), so a long name shows whole instead of clipped.
  float minFontSize = 0;

  // Size the text needs at the box's width (or unwrapped when the box has no width yet).
  Vec2 PreferredSize() const;
  void Draw(const UiDrawContext& context) override;
  const char* TypeName() const override { return "UiLabel"; }

 private:
  std::string text_;
  // The last layout and what it was made from.
  struct Cache {
    std::string text;
    TextStyle style;
    float minFontSize = 0;
    Vec2 box{-1};
    float pixelsPerUnit = 0;
    uint64_t generation = 0;
    TextBlock block;
  } cache_;
};

}  // namespace engine
