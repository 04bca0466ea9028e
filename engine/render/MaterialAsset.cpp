/*
 * Reads a JSON material file into a MaterialAsset. Load gets the text and parses it, then a
 * short-lived MaterialReader walks the keys and overwrites members of a default Material. Failures
 * come in two grades: an unreadable file or a document that is not an object yields an empty
 * LoadedAsset, while a bad field costs only a warning.
 */
#include "engine/render/MaterialAsset.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Holds references to the file and the lookup, so it must not outlive the Load call that creates
// it.
class MaterialReader {
 public:
  MaterialReader(const AssetFile& file, const MaterialAsset::TextureLookup& findTexture)
      : file_(file), findTexture_(findTexture) {}

  Material Read(const Json& doc) {
    Material m;
    // Each known key writes its own member, so the order of keys has no effect.
    for (const auto& [key, value] : doc.items()) {
      if (key == "color") {
        ReadColor(key, value, m.color);
      } else if (key == "patternColor") {
        ReadColor(key, value, m.patternColor);
      } else if (key == "texture") {
        ReadTexture(value, m.picture);
      } else if (key == "pattern") {
        ReadPattern(value, m.pattern);
      } else if (key == "patternScale") {
        ReadNumber(key, value, 1e-3f, 1e3f, m.patternScale);
      } else if (key == "emission") {
        ReadNumber(key, value, 0, 1, m.emission);
      } else if (key == "unlit") {
        if (value.is_boolean()) {
          m.unlit = value.get<bool>();
        } else {
          Bad(key, "true or false");
        }
      } else {
        Bad(key,
            "no such field (color, texture, pattern, patternColor, patternScale, emission, "
            "unlit)");
      }
    }
    return m;
  }

 private:
  void Bad(const std::string& field, const std::string& wanted) {
    Log::Warning("material " + file_.file.string() + ": \"" + field + "\" ignored: " + wanted);
  }

  void ReadColor(const std::string& field, const Json& value, Color& out) {
    bool ok = false;
    // ok stays false for a value that is not a string, so that case shares the warning below and
    // leaves out untouched.
    const Color color =
        value.is_string() ? Color::FromHex(value.get<std::string>().c_str(), &ok) : Color{};
    if (ok) {
      out = color;
    } else {
      Bad(field, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
  }

  void ReadNumber(const std::string& field, const Json& value, float min, float max, float& out) {
    // NAN marks a value that is not a number and fails the test below. Numbers out of range are
    // refused, not clamped: an emission of 1.5 leaves the default 0.
    const float number = value.is_number() ? value.get<float>() : NAN;
    if (std::isfinite(number) && number >= min && number <= max) {
      out = number;
    } else {
      Bad(field, "a number from " + std::to_string(min) + " to " + std::to_string(max));
    }
  }

  void ReadPattern(const Json& value, Pattern& out) {
    const std::string name = value.is_string() ? value.get<std::string>() : "";
    // Names match exactly, so "Checker" is refused.
    if (name == "none") {
      out = Pattern::None;
    } else if (name == "checker") {
      out = Pattern::Checker;
    } else if (name == "stripes") {
      out = Pattern::Stripes;
    } else {
      Bad("pattern", "\"none\", \"checker\" or \"stripes\"");
    }
  }

  void ReadTexture(const Json& value, std::shared_ptr<const Texture>& out) {
    if (!value.is_string()) {
      Bad("texture", "a resource path of a picture");
      return;
    }
    const std::string path = value.get<std::string>();
    // Calling an empty std::function throws, so a missing lookup is treated as a picture not
    // found.
    out = findTexture_ ? findTexture_(path) : nullptr;
    if (!out) Bad("texture", "no picture at \"" + path + "\"");
  }

  const AssetFile& file_;
  const MaterialAsset::TextureLookup& findTexture_;
};

}  // namespace

LoadedAsset MaterialAsset::Load(const AssetFile& file, const TextureLookup& findTexture) {
  std::string text, error;
  if (!FileReader::Read(file.file, text, error)) {
    Log::Warning("material " + error);
    return {};
  }
  // With exceptions off, a syntax error gives a discarded value, which is_object refuses along
  // with arrays and plain values.
  const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    Log::Warning("material " + file.file.string() + " is not a JSON object");
    return {};
  }
  return {std::make_shared<MaterialAsset>(MaterialReader(file, findTexture).Read(doc)), {}};
}

}  // namespace engine
