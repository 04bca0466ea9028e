#pragma once
// A text file of the resource store (.txt or .json), held as its bytes; the JSON form is
// parsed on first request and kept.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLoader.h"

namespace engine {

class TextAsset : public Asset {
 public:
  // `source` names the text in log lines (its file).
  TextAsset(std::string text, std::string source);
  ~TextAsset() override;

  const std::string& Text() const { return text_; }
  // The text parsed as JSON, or null (logged once, naming the file) when it is not JSON.
  const nlohmann::json* Json() const;

  // The store's loader for .txt and .json files.
  static LoadedAsset Load(const AssetFile& file);

 private:
  std::string text_;
  std::string source_;
  mutable std::unique_ptr<nlohmann::json> json_;
  mutable bool parsed_ = false;
};

}  // namespace engine
