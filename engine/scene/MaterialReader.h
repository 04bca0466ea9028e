#pragma once
// Materials written in a layout (a path to a material file, "Material/Killer", or the fields
// inline) and skies ("Material/Skybox Night"). Every field has a default, so a material names
// only what differs. Inline fields are checked like every field of a layout: a wrong one fails
// the file.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sky.h"

namespace engine {

class LayoutFields;

class MaterialReader {
 public:
  // The material at `key` of `fields`: a resource path of a material file (MaterialAsset), or
  // an object of surface fields. Absent: a white material.
  static Material Surface(LayoutFields& fields, const std::string& key);
  // Surface fields of an object: "base" (a material file to start from), "color", "texture" (a
  // picture's resource path), "pattern", "patternColor", "patternScale", "emission", "unlit".
  static Material SurfaceFields(LayoutFields& fields);
  // Sky fields ("top", "horizon", "stars", "light", "lightIntensity", "ambientSky",
  // "ambientGround", "ambientIntensity", "fog"); what is left out keeps the day look's value.
  static SkyLookSettings SkyFields(LayoutFields& fields);
};

}  // namespace engine
