#pragma once
// The value of a stream whose items carry no data (clicks, frame ticks, timers).
namespace engine {

struct Unit {
  bool operator==(const Unit&) const = default;
};

}  // namespace engine
