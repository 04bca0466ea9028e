#pragma once
// A picture the native host supplied ("CustomizeImg" answers) or the scene set as a default:
// the decoded pixels, covered whole, with the pivot at the centre. Screens turn it into a UI
// sprite when they show it.
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Image.h"

struct HostPicture;
// Null means "no picture".
using HostPictureRef = std::shared_ptr<const HostPicture>;

struct HostPicture {
  static constexpr size_t MaxBase64Length = 16u * 1024 * 1024;  // characters
  static constexpr int MaxSide = 4096;                          // pixels

  engine::Image image;
  engine::Vec2 pivot{0.5f, 0.5f};  // fraction of the width and height

  // The picture a Base64 text of a PNG or JPEG file encodes. Null, with a log line, when the
  // text is longer than MaxBase64Length, is not Base64, does not hold a PNG or JPEG, or
  // holds one wider or taller than MaxSide.
  static HostPictureRef FromBase64(std::string_view text);
};
