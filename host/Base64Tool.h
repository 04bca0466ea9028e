#pragma once
// Base64 image bytes as a picture with its pivot at the centre.
#include <string_view>

#include "host/HostPicture.h"

class Base64Tool {
 public:
  // The picture the text encodes, at the image's own size (width and height, the size asked
  // for, give way to it; a text that holds no loadable PNG or JPEG within HostPicture's limits
  // gives no picture, logged).
  static HostPictureRef Base64ToSprite(std::string_view base64Str, int width, int height);
};
