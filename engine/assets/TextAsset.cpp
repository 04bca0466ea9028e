/*
 * Loads a text file whole and parses it as JSON only when asked.
 */
#include "engine/assets/TextAsset.h"

#include <nlohmann/json.hpp>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"

namespace engine {

TextAsset::TextAsset(std::string text, std::string source)
    : text_(std::move(text)), source_(std::move(source)) {}

// Defined here because the header sees only a forward declaration of the JSON type that json_ must
// delete.
TextAsset::~TextAsset() = default;

const nlohmann::json* TextAsset::Json() const {
  if (!parsed_) {
    // Set before the outcome is known, so invalid text is parsed and logged once and later calls
    // return null directly.
    parsed_ = true;
    nlohmann::json value = nlohmann::json::parse(text_, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
      Log::Warning("text asset " + source_ + " is not valid JSON");
    } else {
      json_ = std::make_unique<nlohmann::json>(std::move(value));
    }
  }
  return json_.get();
}

LoadedAsset TextAsset::Load(const AssetFile& file) {
  std::string text, error;
  if (!FileReader::Read(file.file, text, error)) {
    Log::Warning("text asset " + error);
    return {};
  }
  return {std::make_shared<TextAsset>(std::move(text), file.file.string()), {}};
}

}  // namespace engine
