#include "engine/platform/ImageLibrary.h"

#include <SDL_image.h>

#include <type_traits>

#include "engine/platform/SharedLibrary.h"

namespace engine {

static_assert(std::is_same_v<decltype(&IMG_LoadPNG_RW), decltype(ImageFunctions::LoadPNG_RW)>);
static_assert(std::is_same_v<decltype(&IMG_LoadJPG_RW), decltype(ImageFunctions::LoadJPG_RW)>);
static_assert(std::is_same_v<decltype(&IMG_SavePNG), decltype(ImageFunctions::SavePNG)>);

const ImageFunctions* ImageLibrary(std::string& error) {
  static std::string failure;
  static const ImageFunctions* const functions = []() -> const ImageFunctions* {
    static ImageFunctions f;
    const std::optional<SharedLibrary> library =
        SharedLibrary::Open("libSDL2_image-2.0.so.0", failure);
    if (!library || !library->Bind("IMG_LoadPNG_RW", f.LoadPNG_RW, failure) ||
        !library->Bind("IMG_LoadJPG_RW", f.LoadJPG_RW, failure) ||
        !library->Bind("IMG_SavePNG", f.SavePNG, failure))
      return nullptr;
    return &f;
  }();
  if (!functions) error = failure;
  return functions;
}

}  // namespace engine
