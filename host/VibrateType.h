#pragma once
// How strongly the template layer asks the device to vibrate.
enum class VibrateType : int { Heavy = 0, Medium = 1, Selection = 2 };
