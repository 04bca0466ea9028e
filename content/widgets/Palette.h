#pragma once
// The named colours of the game's one look; screens, icons and sample scenes take them from
// here instead of writing the hex again.
#include "engine/core/Math.h"

namespace widgets {

// The day sky: a vertical gradient from SkyTop at the top to SkyHorizon at the horizon.
inline constexpr engine::Color SkyTop = engine::Color::Hex(0x7cc8ff);
inline constexpr engine::Color SkyHorizon = engine::Color::Hex(0xe9f7ff);

// Dark text on light grounds.
inline constexpr engine::Color Slate = engine::Color::Hex(0x263238);

// The faces of the button roles (Widgets.h pairs each with its darker edge).
inline constexpr engine::Color Yellow = engine::Color::Hex(0xffc53d);  // main action, the title
inline constexpr engine::Color Green = engine::Color::Hex(0x37d67a);   // confirm and reward
inline constexpr engine::Color Blue = engine::Color::Hex(0x3d8bfd);    // secondary
inline constexpr engine::Color Red = engine::Color::Hex(0xff5a5f);     // close and danger
inline constexpr engine::Color Grey = engine::Color::Hex(0xb0b7c3);    // disabled

// The mannequin's default body colour, also the energy icon's disc.
inline constexpr engine::Color Orange = engine::Color::Hex(0xff8a3d);

// The coin (a Yellow face shading down to CoinShade, an inner CoinRing) and the energy bolt.
inline constexpr engine::Color CoinShade = engine::Color::Hex(0xf0a418);
inline constexpr engine::Color CoinRing = engine::Color::Hex(0xc98612);
inline constexpr engine::Color BoltYellow = engine::Color::Hex(0xffe14d);

}  // namespace widgets
