/*
 * Turns SDL's list of the user's preferred locales into tags, in SDL's order: "pt-BR", or plain
 * "pt" when the locale has no country.
 */
#include "platform/sdl/system_languages.hpp"

#include <SDL.h>

namespace engine::sdl {

std::vector<std::string> SystemLanguages::preferred() const {
  std::vector<std::string> tags;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return tags;
  // The array ends with an entry whose language is null.
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string tag = l->language;
    if (l->country) tag += std::string("-") + l->country;
    tags.push_back(std::move(tag));
  }
  SDL_free(locales);
  return tags;
}

}  // namespace engine::sdl
