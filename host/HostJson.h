#pragma once
// Outside JSON (the host's answers, the desktop host's configuration file) read into a tree
// whose nesting is bounded before it is built: the tree's own copy, comparison and printing
// recurse once per level, so an unbounded document could exhaust the stack.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

class HostJson {
 public:
  // The deepest nesting of arrays and objects read; a top-level container is level 1. Every
  // document the host exchanges is a flat record or list, so 64 leaves room for any honest
  // one while keeping the recursion of the tree's algorithms a few kilobytes deep.
  static constexpr int MaxNesting = 64;

  // The one JSON value `text` holds. None, with the reason in `problem`, when it is not JSON
  // or nests deeper than MaxNesting (no level beyond the limit is ever built; the rest of the
  // text is still read in bounded memory). Any size and shape of text is survived.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string& problem);
};
