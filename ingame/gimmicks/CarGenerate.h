#pragma once
// A car spawner: from its start, every few seconds (one interval of 2 to 4 s drawn once from
// the seeded random source) it puts a copy of one of its car templates, picked at random, at
// its own position and rotation. A spawner without templates says so once and spawns nothing.
#include <memory>
#include <vector>

#include "ingame/gimmicks/GimmickBehaviour.h"

namespace engine {
class Prefab;
}

class CarGenerate : public GimmickBehaviour {
 public:
  static constexpr float MinInterval = 2, MaxInterval = 4;  // s

  std::vector<std::shared_ptr<engine::Prefab>> carPrefab;  // the car templates

  // Draws the interval and starts spawning: the first car after one interval, then one every
  // interval. Runs at start; a second call starts over with a new interval.
  void Init();
  // Spawns one car now; answers it (null when there is no template to copy).
  engine::GameObject* Generate();
  // Seconds between cars; 0 until Init has run with templates.
  float Interval() const { return interval_; }

  const char* TypeName() const override { return "CarGenerate"; }

 protected:
  void OnStart() override { Init(); }

 private:
  float interval_ = 0;
  uint64_t spawning_ = 0;  // the repeating call, 0 when none
};
