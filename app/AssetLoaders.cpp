/*
 * Registers the render and UI loaders on one store, handing the UI's sheet cutter to the render
 * side.
 */
#include "app/AssetLoaders.h"

#include "engine/render/RenderAssetLoaders.h"
#include "engine/ui/UiAssetLoaders.h"
#include "engine/ui/UiSprite.h"

void AssetLoaders::Register(engine::ResourceStore& store) {
  engine::RenderAssetLoaders::Register(store, &engine::UiSprite::CutSheet);
  engine::UiAssetLoaders::Register(store);
}
