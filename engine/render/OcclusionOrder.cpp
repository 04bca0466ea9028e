#include "engine/render/OcclusionOrder.h"

namespace engine {

namespace {

// Whether a plane across one axis lies between the boxes with the eye strictly on a's side
// (a ray from the eye to any point of a then stays on that side, off b's interior).
bool EyeOnSideOf(const BoundingBox& a, const BoundingBox& b, Vec3 eye) {
  for (int k = 0; k < 3; ++k) {
    if (a.high[k] <= b.low[k] && eye[k] < b.low[k]) return true;
    if (a.low[k] >= b.high[k] && eye[k] > b.high[k]) return true;
  }
  return false;
}

// Whether the boxes share inner points: no axis plane lies between them. Only then may faces
// of one lie flush on faces of the other over an area.
bool Overlap(const BoundingBox& a, const BoundingBox& b) {
  for (int k = 0; k < 3; ++k)
    if (a.high[k] <= b.low[k] || b.high[k] <= a.low[k]) return false;
  return true;
}

}  // namespace

bool OcclusionOrder::Before(const BoundingBox& front, const BoundingBox& back, Vec3 eye) {
  return EyeOnSideOf(front, back, eye) && !EyeOnSideOf(back, front, eye);
}

const std::vector<unsigned>& OcclusionOrder::FrontToBack(const std::vector<BoundingBox>& boxes,
                                                         Vec3 eye) {
  const size_t n = boxes.size();
  order_.clear();
  if (n > MaxItems) {
    for (unsigned i = 0; i < n; ++i) order_.push_back(i);
    return order_;
  }
  before_.assign(n * n, 0);
  waiting_.assign(n, 0);
  placed_.assign(n, 0);
  for (size_t a = 0; a < n; ++a)
    for (size_t b = 0; b < n; ++b)
      if (a != b && (Overlap(boxes[a], boxes[b]) ? a < b : Before(boxes[a], boxes[b], eye))) {
        before_[a * n + b] = 1;
        ++waiting_[b];
      }
  for (size_t k = 0; k < n; ++k) {
    size_t next = n;
    for (size_t i = 0; i < n && next == n; ++i)
      if (!placed_[i] && waiting_[i] == 0) next = i;
    for (size_t i = 0; i < n && next == n; ++i)  // a loop: the earliest left goes
      if (!placed_[i]) next = i;
    placed_[next] = 1;
    order_.push_back(static_cast<unsigned>(next));
    for (size_t b = 0; b < n; ++b)
      if (before_[next * n + b] && !placed_[b]) --waiting_[b];
  }
  return order_;
}

}  // namespace engine
