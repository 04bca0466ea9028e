#pragma once
// Materials from data: surface materials (inline in a layout, or files such as
// "Material/Killer") and skies ("Material/Skybox Night"). Every field has a default, so a
// material names only what differs.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sky.h"

namespace engine {

class LayoutFields;

class MaterialReader {
 public:
  // The material at `key` of `fields`: a resource path of a surface material, or an object of
  // surface fields. Absent: a white material.
  static Material Surface(LayoutFields& fields, const std::string& key);
  // Surface fields ("base", "color", "pattern", "patternColor", "patternScale", "emission",
  // "unlit") of an object; "base" names a material file to start from.
  static Material SurfaceFields(LayoutFields& fields);
  // Sky fields ("top", "horizon", "stars", "light", "lightIntensity", "ambientSky",
  // "ambientGround", "ambientIntensity", "fog"); what is left out keeps the day look's value.
  static SkyLookSettings SkyFields(LayoutFields& fields);
};

}  // namespace engine
