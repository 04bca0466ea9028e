/*
 * Turns a picture file into a shared texture: the bytes are read, decoded and then wrapped, and a
 * failure at either of the first two steps gives null with the reason in the error text.
 */
#include "engine/render/Texture.h"

#include <cstdint>

#include "engine/core/FileReader.h"
#include "engine/platform/ImageDecode.h"

namespace engine {
namespace {

// Counts up from 1, so no texture has serial 0.
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

Texture::Texture(Image picture, std::string path)
    : picture_(std::move(picture)), path_(std::move(path)), serial_(NextSerial()) {}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file,
                                           const std::string& path, std::string& error) {
  std::string bytes;
  if (!FileReader::Read(file, bytes, error, MaxFileBytes)) return nullptr;
  Image picture = ImageDecode::FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()),
                                         bytes.size(), MaxSide, error);
  if (picture.Empty()) {
    // Only a decode failure gets the file name put in front here; a failed read returned earlier
    // with its message unchanged.
    error = file.string() + ": " + error;
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(picture), path);
}

}  // namespace engine
