#pragma once
// Lookups in the name table of an enumeration whose values run 0, 1, 2, ...: the table is
// indexed by the value.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The value named exactly `name` (case-sensitive); none for any other text.
template <class Enum, size_t N>
std::optional<Enum> EnumFromName(const std::array<std::string_view, N>& names,
                                 std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<Enum>(i);
  return std::nullopt;
}

// The name of `value`; empty for a value outside the table.
template <class Enum, size_t N>
std::string_view EnumName(const std::array<std::string_view, N>& names, Enum value) {
  const auto i = static_cast<size_t>(value);
  return i < N ? names[i] : std::string_view();
}
