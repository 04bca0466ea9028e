#include "engine/render/Texture.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/platform/ImageDecode.h"

namespace engine {
namespace {

std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

Texture::Texture(Image picture, std::string path)
    : picture_(std::move(picture)), path_(std::move(path)), serial_(NextSerial()) {}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file,
                                           const std::string& path, std::string& error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    error = "not a readable file";
    return nullptr;
  }
  if (size > MaxFileBytes) {
    error = "larger than " + std::to_string(MaxFileBytes >> 20) + " MiB";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in.good() && !in.eof()) {
    error = "cannot be read";
    return nullptr;
  }
  Image picture = ImageDecode::FromBytes(bytes.data(), bytes.size(), MaxSide, error);
  if (picture.Empty()) return nullptr;
  return std::make_shared<Texture>(std::move(picture), path);
}

}  // namespace engine
