#pragma once
// A font file of the resource store ("Fonts/Title" is Fonts/Title.ttf, .otf or .ttc; its first
// face): labels whose style names it draw with it first, the game's faces filling in the
// characters it lacks (TextStyle::font). Loading it adds the face to the UI's font library.
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLoader.h"

namespace engine {

class Font : public Asset {
 public:
  Font(int face, std::string file) : face_(face), file_(std::move(file)) {}

  // Its number in the UI's FontLibrary.
  int Face() const { return face_; }
  const std::string& File() const { return file_; }

  // The loader for font files: null (logged) when the file does not open as a font.
  static LoadedAsset Load(const AssetFile& file);

 private:
  int face_;
  std::string file_;
};

}  // namespace engine
