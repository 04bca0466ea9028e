#pragma once
// Fits the UI and an orthographic camera to a screen whose proportions differ from the
// design resolution: canvases scale by width on a screen narrower than the design and by
// height otherwise; the camera's view only ever grows so the scene stays fully visible.
#include <optional>
#include <string_view>

struct ScreenPixels {
  int width = 0, height = 0;  // pixels, both > 0
};

struct CanvasAdjustment {
  // Screen proportions (width / height) the adjustment accepts: 1:4 to 4:1. The tallest phone
  // screens are about 9:22 (0.41) and the widest monitors 32:9 (3.6), so anything outside is a
  // broken report, not a screen; within the range the camera's view grows at most
  // design ratio × 4 (2.25× for a 9:16 design), never to the absurd sizes a 1×100000 report
  // would give.
  static constexpr float MinAspect = 0.25f;
  static constexpr float MaxAspect = 4.0f;
  static bool IsSaneAspect(ScreenPixels screen);

  float match = 0;             // canvas scalers' width-or-height match: 0 width, 1 height
  float orthographicSize = 0;  // half the camera's view height, m

  // For a screen of `screen` pixels, a design of `design` pixels and the orthographic size
  // the scene was built with (m): match 0 when the screen's width / height is below the
  // design's, else 1; the size is design ratio × recorded size / screen ratio, but never below
  // the recorded size.
  static CanvasAdjustment Compute(ScreenPixels screen, ScreenPixels design,
                                  float recordedOrthographicSize);

  // The usable screen size the host reports, for example "1080_2340": the first two pieces
  // between "_" as positive decimal integers (later pieces are ignored). None otherwise.
  static std::optional<ScreenPixels> ParseSize(std::string_view info);
};
