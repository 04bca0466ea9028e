#pragma once
// PNG and JPEG files held in memory, decoded into RGBA pictures. The picture's size is read
// from the file's header and checked before anything is decoded, so bytes that claim a huge
// picture cost no memory. Bad bytes are answered with an empty picture and a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Image.h"

namespace engine {

class ImageDecode {
 public:
  // The width and height (pixels) a PNG or JPEG header states; false when the bytes are
  // neither or the header is cut short.
  static bool ReadSize(const uint8_t* bytes, size_t size, int& width, int& height);
  // The picture in `bytes` (PNG or JPEG), top row first. An empty Image with `error` set when
  // the bytes are neither, the picture is wider or taller than `maxSide` pixels, or decoding
  // fails. Any thread.
  static Image FromBytes(const uint8_t* bytes, size_t size, int maxSide, std::string& error);
};

}  // namespace engine
