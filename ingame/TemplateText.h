#pragma once
// The template layer's localised texts for the in-game screens: the running LanguageManager's
// text, or the not-found text "[Key:<key> not found]" when no manager runs.
#include <string>

class TemplateText {
 public:
  static std::string Get(const std::string& key);
  // `format` with every "{0}" replaced by `value`; unchanged when it has no placeholder.
  static std::string Format(std::string format, const std::string& value);
};
