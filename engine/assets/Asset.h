#pragma once
// Base of every kind of asset the resource store hands out. Kinds are told apart by their C++
// type: a typed lookup answers null for an asset of another kind.
namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
};

}  // namespace engine
