/*
 * Turns Base64 text into a shared picture by a length check, a Base64 decode and an image decode;
 * a failure at one step logs a warning and returns null.
 */
#include "host/HostPicture.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ImageDecode.h"
#include "host/Base64.h"

HostPictureRef HostPicture::FromBase64(std::string_view text) {
  // Tested before decoding, so an oversized text costs no buffer; the longest accepted text
  // decodes to about 12 MiB.
  if (text.size() > MaxBase64Length) {
    engine::Log::Warning("host picture refused: " + std::to_string(text.size()) +
                         " characters of Base64 is more than " + std::to_string(MaxBase64Length));
    return nullptr;
  }
  const auto bytes = Base64::Decode(text);
  if (!bytes) {
    engine::Log::Warning("host picture refused: the text is not Base64");
    return nullptr;
  }
  std::string error;
  engine::Image image =
      engine::ImageDecode::FromBytes(bytes->data(), bytes->size(), MaxSide, error);
  if (image.Empty()) {
    engine::Log::Warning("host picture refused: " + error);
    return nullptr;
  }
  auto picture = std::make_shared<HostPicture>();
  picture->image = std::move(image);
  return picture;
}
