/*
 * Wraps SDL's loader calls, turning a null result into a message that names the file or function.
 * There is no unloading here, so addresses handed out stay valid.
 */
#include "engine/platform/SharedLibrary.h"

#include <SDL.h>

namespace engine {

std::optional<SharedLibrary> SharedLibrary::Open(const char* file, std::string& error) {
  void* handle = SDL_LoadObject(file);
  if (!handle) {
    error = std::string(file) + " could not be loaded (" + SDL_GetError() + ")";
    return std::nullopt;
  }
  return SharedLibrary(handle, file);
}

void* SharedLibrary::Find(const char* name, std::string& error) const {
  void* address = SDL_LoadFunction(handle_, name);
  if (!address) error = file_ + " has no " + name;
  return address;
}

}  // namespace engine
