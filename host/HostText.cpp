#include "host/HostText.h"

std::string HostText::Excerpt(const std::string& text) {
  if (text.size() <= MaxLoggedBytes) return text;
  size_t cut = MaxLoggedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "… (" + std::to_string(text.size()) + " bytes)";
}
