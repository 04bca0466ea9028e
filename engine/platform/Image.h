#pragma once
// An 8-bit RGBA picture in memory, top row first: pixel (0, 0) is the top-left corner.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height);  // filled with transparent black

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // x in 0..Width()-1 from the left, y in 0..Height()-1 from the top.
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 pixel);
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t>& Bytes() { return bytes_; }

  // Writes a PNG; false with a log line naming the file when that fails.
  bool SavePng(const std::string& path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> bytes_;  // width * height * 4
};

}  // namespace engine
