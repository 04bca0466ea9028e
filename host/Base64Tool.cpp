/*
 * Hands the text to HostPicture::FromBase64; the requested size is unused.
 */
#include "host/Base64Tool.h"

HostPictureRef Base64Tool::Base64ToSprite(std::string_view base64Str, int /*width*/,
                                          int /*height*/) {
  return HostPicture::FromBase64(base64Str);
}
