/*
 * Holds what the stairs of one escalator share: the corners, the direction and the links between
 * neighbours. It gathers its stairs at start but does not move them; each stair reads its next
 * corner from here and moves itself.
 */
#include "ingame/gimmicks/EscalatorPro.h"

#include "engine/core/GameObject.h"
#include "ingame/gimmicks/Stair.h"

EscalatorPro::Destination EscalatorPro::Advance(Destination dest, bool reversed) {
  // Going back is a step of 7 modulo 8, so the sum is never negative: 0 gives 7, and 3 gives 10 %
  // 8 = 2.
  const int step = reversed ? CornerCount - 1 : 1;
  return static_cast<Destination>((static_cast<int>(dest) + step) % CornerCount);
}

engine::Vec3 EscalatorPro::GetTargetPointFromDestination(Destination dest) const {
  const auto index = static_cast<size_t>(dest);
  return index < destPoints.size() ? destPoints[index] : engine::Vec3(0);
}

void EscalatorPro::OnStart() {
  allStair.clear();
  for (Stair* stair : Owner().GetComponentsInChildren<Stair>())
    if (stair->Enabled()) allStair.emplace_back(stair);
  UpdateConnectedStair();
  if (!HasLoop())
    Refuse("has " + std::to_string(destPoints.size()) + " destPoints instead of " +
           std::to_string(CornerCount) + "; its stairs stand still");
}

void EscalatorPro::UpdateConnectedStair() {
  const size_t count = allStair.size();
  for (size_t i = 0; i < count; ++i) {
    Stair* stair = allStair[i].Get();
    if (!stair) continue;
    // The count is added before 1 is taken off because i is unsigned: for i = 0 of 5 stairs, (0 +
    // 5 - 1) % 5 = 4, the last one.
    const size_t neighbour = reversed ? (i + count - 1) % count : (i + 1) % count;
    stair->connectedStair = allStair[neighbour];
  }
}

void EscalatorPro::SetReversed(bool reversed_) {
  if (reversed_ == reversed) return;
  // Set before the loop, since each stair reads this flag to choose its corner.
  reversed = reversed_;
  for (const engine::Ref<Stair>& stair : allStair)
    if (stair) stair->ReverseDirection();
  UpdateConnectedStair();
}
