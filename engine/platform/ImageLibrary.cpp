/*
 * Binds the three SDL2_image functions by name into a table that SharedLibrary fills once and
 * keeps for the process.
 */
#include "engine/platform/ImageLibrary.h"

#include <SDL_image.h>

#include <type_traits>

#include "engine/platform/SharedLibrary.h"

namespace engine {

// Bind casts an untyped address, so a wrong signature would go unnoticed there; these checks
// compare the table with SDL_image's own declarations.
static_assert(std::is_same_v<decltype(&IMG_LoadPNG_RW), decltype(ImageFunctions::LoadPNG_RW)>);
static_assert(std::is_same_v<decltype(&IMG_LoadJPG_RW), decltype(ImageFunctions::LoadJPG_RW)>);
static_assert(std::is_same_v<decltype(&IMG_SavePNG_RW), decltype(ImageFunctions::SavePNG_RW)>);

const ImageFunctions* ImageLibrary(std::string& error) {
  return SharedLibrary::Functions<ImageFunctions>(
      "libSDL2_image-2.0.so.0",
      [](const SharedLibrary& l, ImageFunctions& f, std::string& e) {
        return l.Bind("IMG_LoadPNG_RW", f.LoadPNG_RW, e) &&
               l.Bind("IMG_LoadJPG_RW", f.LoadJPG_RW, e) &&
               l.Bind("IMG_SavePNG_RW", f.SavePNG_RW, e);
      },
      error);
}

}  // namespace engine
