/*
 * Copies SDL's locale list into strings, keeping its order and joining language and country with
 * an underscore.
 */
#include "engine/platform/PreferredLocales.h"

#include <SDL.h>

namespace engine {

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return locales;
  // The list has no count; an entry with a null language ends it.
  for (const SDL_Locale* locale = list; locale->language; ++locale) {
    std::string code = locale->language;
    if (locale->country) code += std::string("_") + locale->country;
    locales.push_back(std::move(code));
  }
  SDL_free(list);
  return locales;
}

}  // namespace engine
