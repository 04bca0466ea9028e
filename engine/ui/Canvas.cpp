/*
 * Keeps one shared list of enabled canvases, appended to on enable and erased from on disable, so
 * it stays in enabling order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() {
  return Registry();
}

void Canvas::OnEnable() {
  Registry().push_back(this);
}

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
