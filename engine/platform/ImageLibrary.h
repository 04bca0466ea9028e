#pragma once
// SDL2_image's functions the platform uses (PNG and JPEG decoding, PNG encoding), from the
// library opened at the first picture decoded or written: a run that handles no picture never
// maps it, nor the codec libraries it links.
#include <string>

struct SDL_RWops;
struct SDL_Surface;

namespace engine {

struct ImageFunctions {
  SDL_Surface* (*LoadPNG_RW)(SDL_RWops* source) = nullptr;
  SDL_Surface* (*LoadJPG_RW)(SDL_RWops* source) = nullptr;
  int (*SavePNG_RW)(SDL_Surface* surface, SDL_RWops* destination, int freeDestination) = nullptr;
};

// Null, with `error` set, when the library or one of its functions is missing.
const ImageFunctions* ImageLibrary(std::string& error);

}  // namespace engine
