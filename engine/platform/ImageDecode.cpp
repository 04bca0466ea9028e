/*
 * Turns PNG or JPEG bytes into an Image, trusting nothing the bytes claim until it has been
 * compared with the real size. The signature picks the format, a small header parser finds the
 * dimensions, and FromBytes applies its limits before SDL2_image decodes. The decoded surface is
 * then converted to RGBA and copied into the Image, which stays empty on failure.
 */
#include "engine/platform/ImageDecode.h"

#include <SDL.h>

#include <cstring>

#include "engine/platform/ImageLibrary.h"

namespace engine {

namespace {

constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  // Each byte is widened before its shift, as a byte of 0x80 or more shifted by 24 would not fit a
  // signed int.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t BigEndian16(const uint8_t* p) {
  // The bytes 0x02 0x1C give 2 * 256 + 28 = 540.
  return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

bool IsPng(const uint8_t* bytes, size_t size) {
  return size >= 8 && std::memcmp(bytes, PngSignature, 8) == 0;
}

bool IsJpeg(const uint8_t* bytes, size_t size) {
  return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// The first chunk of a PNG is IHDR: width and height as big-endian 32-bit numbers.
bool ReadPngSize(const uint8_t* bytes, size_t size, int& width, int& height) {
  // The 8-byte signature and a 4-byte chunk length come before the type at 12; width and height
  // fill bytes 16 to 23, hence the minimum of 24.
  if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
  const uint32_t w = BigEndian32(bytes + 16), h = BigEndian32(bytes + 20);
  // Values above the largest int are refused so that the casts below keep them positive.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Every chunk of a PNG must lie inside the bytes, up to IEND. The decoder underneath does not
// stop at the end of a memory buffer, so a chunk that claims more bytes than are left would
// make it read stale data for ever.
bool PngChunksInside(const uint8_t* bytes, size_t size) {
  size_t at = 8;
  while (at + 12 <= size) {
    const uint32_t length = BigEndian32(bytes + at);
    // The 12 bytes are a chunk's length, type and checksum. The loop condition guarantees they are
    // present, so the subtraction cannot wrap below zero.
    if (length > 0x7FFFFFFF || length > size - at - 12) return false;
    if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) return true;
    // An IHDR chunk at 8 with 13 bytes of data puts the next chunk at 8 + 12 + 13 = 33.
    at += 12 + static_cast<size_t>(length);
  }
  return false;
}

// Walks the JPEG's marker segments up to the first start-of-frame, which holds the size.
bool ReadJpegSize(const uint8_t* bytes, size_t size, int& width, int& height) {
  // Starts after the two-byte start-of-image marker that IsJpeg has matched.
  size_t at = 2;
  while (at + 1 < size) {
    if (bytes[at] != 0xFF) return false;
    const uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, since the next 0xFF may be the one that introduces the real marker.
      ++at;
      continue;
    }
    at += 2;
    // These markers carry no length field, so reading one would take the following marker for a
    // length.
    const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
    if (standalone) continue;
    if (marker == 0xD9 || marker == 0xDA) return false;  // image end or scan before a frame
    if (at + 2 > size) return false;
    const uint16_t length = BigEndian16(bytes + at);
    // The length counts its own two bytes, so a smaller value is malformed, and 0 would not move
    // the walk forward.
    if (length < 2) return false;
    // 0xC4, 0xC8 and 0xCC lie in the same range but are not frame headers.
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Seven bytes cover the length (2), sample precision (1), height (2) and width (2); height
      // comes first.
      if (length < 7 || at + 7 > size) return false;
      height = BigEndian16(bytes + at + 3);
      width = BigEndian16(bytes + at + 5);
      return width > 0 && height > 0;
    }
    // A length running past the end finishes the loop, and the answer is false.
    at += length;
  }
  return false;
}

}  // namespace

bool ImageDecode::ReadSize(const uint8_t* bytes, size_t size, int& width, int& height) {
  if (!bytes) return false;
  if (IsPng(bytes, size)) return ReadPngSize(bytes, size, width, height);
  if (IsJpeg(bytes, size)) return ReadJpegSize(bytes, size, width, height);
  return false;
}

Image ImageDecode::FromBytes(const uint8_t* bytes, size_t size, int maxSide, std::string& error) {
  int width = 0, height = 0;
  if (!ReadSize(bytes, size, width, height)) {
    error = "not a PNG or JPEG picture";
    return {};
  }
  if (width > maxSide || height > maxSide) {
    error = "picture of " + std::to_string(width) + "x" + std::to_string(height) +
            " is larger than " + std::to_string(maxSide) + "x" + std::to_string(maxSide);
    return {};
  }
  // SDL_RWFromConstMem takes the size as an int.
  if (size > static_cast<size_t>(INT32_MAX)) {
    error = "picture file too large";
    return {};
  }
  if (IsPng(bytes, size) && !PngChunksInside(bytes, size)) {
    error = "PNG cut short or malformed";
    return {};
  }
  const ImageFunctions* img = ImageLibrary(error);
  if (!img) return {};
  SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!source) {
    error = SDL_GetError();
    return {};
  }
  SDL_Surface* decoded = IsPng(bytes, size) ? img->LoadPNG_RW(source) : img->LoadJPG_RW(source);
  // Closed before the result is checked, so success and failure both release the stream.
  SDL_RWclose(source);
  if (!decoded) {
    error = std::string("picture not decoded: ") + SDL_GetError();
    return {};
  }
  // RGBA32 fixes the order of the bytes in memory as R, G, B, A on any machine, which is the
  // layout Image keeps.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    error = std::string("picture not converted: ") + SDL_GetError();
    return {};
  }
  Image image;
  // The limit is applied again to the decoder's own result, because the allocation and copy below
  // use these numbers and not the header's.
  if (rgba->w > maxSide || rgba->h > maxSide || rgba->w <= 0 || rgba->h <= 0) {
    error = "decoded picture size differs from its header";
  } else {
    image = Image(rgba->w, rgba->h);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may include padding that the Image does not
    // have.
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(image.Bytes().data() + row * y, pixels + static_cast<size_t>(rgba->pitch) * y,
                  row);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
