#pragma once
// Every draw of the reward screens, on the game's one seeded random source (engine::Random), so
// a seed and the same presses give the same prizes.
#include <optional>
#include <string>
#include <vector>

class PrizeDraw {
 public:
  // Uniform integer in [minInclusive, maxInclusive].
  static int Uniform(int minInclusive, int maxInclusive);
  // An index drawn with the chance weight / sum; -1 for an empty list. The weights must be
  // valid (Valid below).
  static int Weighted(const std::vector<double>& weights);
  // The box lottery's draw: with no weights uniform 0..7; otherwise r = uniform 1..total and
  // the first index whose running sum of weights exceeds r, or 0 when none does.
  static int RandomNum(const std::vector<int>& rate, int total);
  // The same walk for a given r (for tests of its edges).
  static int Walk(const std::vector<int>& rate, int r);
  // Finite, none negative, a positive sum.
  static bool Valid(const std::vector<double>& weights);
  // "30-30-26-10-1-1-1-1": non-negative integers split at "-"; nothing for any other text.
  static std::optional<std::vector<int>> ParseWeights(const std::string& text);
};
