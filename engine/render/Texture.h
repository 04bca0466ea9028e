#pragma once
// A picture of the resource store ("Sprites/Coin" is Sprites/Coin.png, .jpg or .jpeg): its
// pixels, kept in memory, top row first. A material that shows it is drawn with it once the
// renderer has uploaded it (Renderer::TextureOf, on first draw); headless runs never upload.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/platform/Image.h"

namespace engine {

class Texture : public Asset {
 public:
  // Pictures wider or taller than this (pixels) are refused: they would not fit a GL ES 3
  // texture on every phone.
  static constexpr int MaxSide = 4096;
  // Picture files larger than this (bytes) are refused before they are read.
  static constexpr std::uintmax_t MaxFileBytes = 64u << 20;

  Texture(Image picture, std::string path);

  const Image& Picture() const { return picture_; }
  int Width() const { return picture_.Width(); }
  int Height() const { return picture_.Height(); }
  // The resource path it was loaded from ("Sprites/Coin"); empty for one made in code.
  const std::string& Path() const { return path_; }
  // Different for every texture of the process: the renderer's key for its upload.
  std::uint64_t Serial() const { return serial_; }

  // The PNG or JPEG picture in `file`; null with "<file>: <reason>" in `error` when the file
  // cannot be read (engine::FileReader, at most MaxFileBytes), is neither or does not decode.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file,
                                           const std::string& path, std::string& error);

 private:
  Image picture_;
  std::string path_;
  std::uint64_t serial_;
};

}  // namespace engine
