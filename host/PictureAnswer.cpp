/*
 * Splits an answer at the first separator into an index and a view of the picture text; the
 * characters are not copied, so the parsed text must outlive the result.
 */
#include "host/PictureAnswer.h"

#include <cctype>
#include <charconv>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<PictureAnswer> PictureAnswer::Parse(std::string_view text) {
  const size_t at = text.find(Separator);
  if (at == std::string_view::npos) return std::nullopt;

  std::string_view digits = Trim(text.substr(0, at));
  // from_chars takes a minus sign but no plus, so one plus is dropped here: "+5" gives 5, while
  // "++5" is refused below.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Refuses trailing text such as "12x" and numbers that do not fit an int.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;

  std::string_view rest = text.substr(at + Separator.size());
  return PictureAnswer{index, rest.substr(0, rest.find(Separator))};
}
