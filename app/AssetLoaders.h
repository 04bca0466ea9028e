#pragma once
// The kinds of asset the game loads by path, registered on the game's store when the app
// starts: pictures and sprite sheets (engine/render, sprites cut by engine/ui), materials
// (engine/render) and fonts (engine/ui). Sound clips come with the sound system (AudioSystem
// over the same store), for as long as it runs.
#include "engine/assets/ResourceStore.h"

class AssetLoaders {
 public:
  static void Register(engine::ResourceStore& store);
};
