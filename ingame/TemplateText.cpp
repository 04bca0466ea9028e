/*
 * Fetches texts by key from the running manager and fills placeholders.
 */
#include "ingame/TemplateText.h"

#include "masterdata/LanguageManager.h"

std::string TemplateText::Get(const std::string& key) {
  LanguageManager* language = LanguageManager::I();
  return language ? language->GetText(key) : "[Key:" + key + " not found]";
}

std::string TemplateText::Format(std::string format, const std::string& value) {
  const std::string placeholder = "{0}";
  // The search resumes behind the inserted value, so a "{0}" inside the value is left alone.
  for (size_t at = format.find(placeholder); at != std::string::npos;
       at = format.find(placeholder, at + value.size()))
    format.replace(at, placeholder.size(), value);
  return format;
}
