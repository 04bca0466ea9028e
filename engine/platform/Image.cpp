/*
 * Keeps pixels in one tightly packed row-major byte array and encodes it as PNG. SavePng goes
 * through checks that each log and answer false, from an empty picture to an unwritable path or a
 * missing library, then encodes into memory and writes the finished bytes in one call.
 */
#include "engine/platform/Image.h"

#include <SDL.h>

#include <cassert>

#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/ImageLibrary.h"
#include "engine/platform/MemoryStream.h"

namespace engine {

Image::Image(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<size_t>(width) * height * 4, 0) {
  assert(width >= 0 && height >= 0 && "an image size cannot be negative");
}

Rgba8 Image::At(int x, int y) const {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel outside the image");
  // Four bytes per pixel: in a picture 3 wide, pixel (1, 2) starts at byte (2 * 3 + 1) * 4 = 28.
  // The cast to size_t comes first so that the product is not computed in int.
  const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel outside the image");
  uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = pixel.r;
  p[1] = pixel.g;
  p[2] = pixel.b;
  p[3] = pixel.a;
}

bool Image::SavePng(const std::string& path) const {
  std::string error;
  if (Empty()) {
    Log::Warning("PNG " + path + " not written: the image is empty");
    return false;
  }
  if (!FileWriter::CanWrite(path, error)) {
    Log::Warning("PNG not written: " + error);
    return false;
  }
  const ImageFunctions* img = ImageLibrary(error);
  if (!img) {
    Log::Warning("PNG " + path + " not written: " + error);
    return false;
  }
  // The surface borrows bytes_ without copying, so it must be freed before they change; the
  // encoder only reads them, hence the const_cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(bytes_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warning("PNG " + path + " not written: " + SDL_GetError());
    return false;
  }
  // Encoded in memory first: the library's own file writing does not report failed writes.
  MemoryStream png;
  // The 0 leaves the stream open, as png owns it and its bytes are still needed.
  const int result = img->SavePNG_RW(surface, png.Ops(), 0);
  SDL_FreeSurface(surface);
  if (result != 0) {
    Log::Warning("PNG " + path + " not written: " + SDL_GetError());
    return false;
  }
  if (!FileWriter::Write(path, png.Bytes().data(), png.Bytes().size(), error)) {
    Log::Warning("PNG not written: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
