/*
 * Draws prize indexes at random in proportion to weights, and parses and checks weight lists.
 * Weighted takes real weights, while RandomNum draws a whole number and lets Walk find its index.
 * Weighted does not call Valid itself.
 */
#include "rewards/PrizeDraw.h"

#include <cmath>
#include <sstream>

#include "engine/core/Random.h"

int PrizeDraw::Uniform(int minInclusive, int maxInclusive) {
  return engine::Random::Range(minInclusive, maxInclusive + 1);
}

int PrizeDraw::Weighted(const std::vector<double>& weights) {
  if (weights.empty()) return -1;
  double sum = 0;
  for (double w : weights) sum += w;
  // 53 random bits give a uniform real in [0, sum).
  const double r = static_cast<double>(engine::Random::NextBits() >> 11) * 0x1p-53 * sum;
  double running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (r < running && weights[i] > 0) return static_cast<int>(i);
  }
  // Rounding at the top end: the last index with weight.
  for (size_t i = weights.size(); i-- > 0;)
    if (weights[i] > 0) return static_cast<int>(i);
  return 0;
}

// Returns the first index whose running total exceeds r. With rates 10, 20, 70 and r from 1 to
// 100, index 0 gets 1..9, index 1 gets 10..29 and index 2 gets 30..99; r = 100 falls through to 0,
// which gives index 0 its tenth number.
int PrizeDraw::Walk(const std::vector<int>& rate, int r) {
  int running = 0;
  for (size_t i = 0; i < rate.size(); ++i) {
    running += rate[i];
    if (running > r) return static_cast<int>(i);
  }
  return 0;
}

int PrizeDraw::RandomNum(const std::vector<int>& rate, int total) {
  if (rate.empty()) return Uniform(0, 7);
  return Walk(rate, Uniform(1, total));
}

bool PrizeDraw::Valid(const std::vector<double>& weights) {
  double sum = 0;
  for (double w : weights) {
    if (!std::isfinite(w) || w < 0) return false;
    sum += w;
  }
  return std::isfinite(sum) && sum > 0;
}

// "10-20-70" gives 10, 20, 70. The six-digit limit keeps stoi in range, and a trailing dash needs
// its own test because getline yields no empty last part.
std::optional<std::vector<int>> PrizeDraw::ParseWeights(const std::string& text) {
  std::vector<int> weights;
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, '-')) {
    if (part.empty() || part.size() > 6 ||
        part.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    weights.push_back(std::stoi(part));
  }
  if (weights.empty() || text.back() == '-') return std::nullopt;
  return weights;
}
