#pragma once
// Physical game-controller buttons and the "joystick button N" numbers they press
// (table in engine/input/README.md). Platform backends translate their device's buttons to
// PadButton and feed one PadDown/PadUp event per number.
#include <vector>

namespace engine {

enum class PadButton {
  South, East, West, North, LeftShoulder, RightShoulder, LeftStick, RightStick, Guide, Back,
  Start, DpadUp, DpadDown, DpadLeft, DpadRight, Misc, LeftTrigger, RightTrigger
};

inline std::vector<int> PadButtonNumbers(PadButton b) {
  switch (b) {
    case PadButton::South: return {0};
    case PadButton::East: return {1};
    case PadButton::West: return {2, 18};
    case PadButton::North: return {3, 16};
    case PadButton::LeftShoulder: return {4};
    case PadButton::RightShoulder: return {5};
    case PadButton::LeftStick: return {6};
    case PadButton::RightStick: return {7};
    case PadButton::Guide: return {8};
    case PadButton::Back: return {9};
    case PadButton::Start: return {10};
    case PadButton::DpadUp: return {11};
    case PadButton::DpadDown: return {12};
    case PadButton::DpadLeft: return {13};
    case PadButton::DpadRight: return {14};
    case PadButton::Misc: return {15};
    case PadButton::LeftTrigger: return {17};
    case PadButton::RightTrigger: return {19};
  }
  return {};
}

}  // namespace engine
