#pragma once
// Where an ad sits against a screen edge: the anchor (both corners at one point) and the
// anchored position of a rectangle whose pivot is its centre, from the record's "horizontal"
// / "vertical" edges and their margins. The position is kept inside the canvas, so a huge or
// negative margin never pushes the ad off the screen.
#include "engine/core/Math.h"
#include "host/QVXNaviteAdData.h"

struct NativeAdPlacement {
  engine::Vec2 anchor;    // fraction of the parent, both corners
  engine::Vec2 position;  // canvas units from the anchor

  // `size`: the ad's width and height; `canvas`: the parent canvas's, both in canvas units.
  static NativeAdPlacement Compute(engine::Vec2 size, const QVXIconAd& icon, engine::Vec2 canvas);
};
