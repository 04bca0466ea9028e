#pragma once
// Typed reading of one JSON object of a layout or material file, checked as it is read. Every
// reader answers the value when the field is present and valid, and otherwise its fallback;
// a field of the wrong type, a non-finite or out-of-range number, a text that is too long or a
// reference that does not resolve records a problem in the shared LayoutContext, naming the
// field by its JSON path ("objects[2].collider.friction"). After reading, RejectUnknown()
// records any field nobody asked for, so a misspelt key fails instead of being ignored.
// A "comment" text is allowed on every object and means nothing.
//
// Component factories read their fields through this class (ComponentRegistry.h).
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/ObjectRef.h"

namespace engine {

class LayoutContext;
class Prefab;

class LayoutFields {
 public:
  // Lists longer than this are refused unless a reader says otherwise.
  static constexpr size_t MaxListLength = 1024;
  // Texts longer than this (bytes) are refused.
  static constexpr size_t MaxTextLength = 256;

  // `object` must be a JSON object and outlive the reader; `where` is its JSON path ("" for
  // the document itself).
  LayoutFields(const nlohmann::json& object, std::string where, LayoutContext& context);

  bool Has(const std::string& key) const;
  // Whether the field holds a text (a reference) rather than an object or a number.
  bool HoldsText(const std::string& key) const;
  // Records "missing" when the field is absent; answers whether it is present.
  bool Require(const std::string& key);

  // A number in [min, max] (finite, as a 32-bit float).
  float Float(const std::string& key, float fallback, float min, float max);
  // A whole number in [min, max].
  int Int(const std::string& key, int fallback, int min, int max);
  bool Bool(const std::string& key, bool fallback);
  std::string String(const std::string& key, const std::string& fallback = "");
  // One of `choices` by its text; answers its index.
  int Choice(const std::string& key, std::initializer_list<const char*> choices, int fallback);
  // [x, y, z], each within ±limit.
  Vec3 Vector(const std::string& key, Vec3 fallback, float limit);
  // Like Vector, but a single number n also reads as [n, n, n]; each component in [min, max].
  Vec3 Scale(const std::string& key, Vec3 fallback, float min, float max);
  // "#rrggbb" or "#rrggbbaa".
  Color Colour(const std::string& key, Color fallback);
  // A list of axis letters, e.g. ["x", "z"].
  AxisLocks Axes(const std::string& key);
  // An object path; checked against the layout when the whole file has been read, resolved
  // when it is instantiated. Optional references answer an unset ObjectRef when absent.
  ObjectRef Path(const std::string& key, bool required = true);
  // A prefab by resource path, loaded now: null (and a problem) when the store has none.
  std::shared_ptr<Prefab> PrefabAt(const std::string& key);
  std::vector<Vec3> Vectors(const std::string& key, float limit, size_t maxCount = MaxListLength);
  // Whole numbers, each in [min, max].
  std::vector<int> Ints(const std::string& key, int min, int max, size_t maxCount = MaxListLength);
  std::vector<std::shared_ptr<Prefab>> Prefabs(const std::string& key,
                                               size_t maxCount = MaxListLength);

  // A nested object; nullopt when absent (or, with a problem, when it is not an object).
  std::optional<LayoutFields> Object(const std::string& key);
  // Each object of a list, in order; a list that is too long or an element that is not an
  // object is a problem.
  void Objects(const std::string& key, size_t maxCount,
               const std::function<void(LayoutFields&)>& each);

  // Records a problem at this object (key "") or at one of its fields.
  void Fail(const std::string& key, const std::string& message);
  // Records the first field that was never read as unknown.
  void RejectUnknown();

  const std::string& Where() const { return where_; }
  std::string WhereOf(const std::string& key) const;
  LayoutContext& Context() const { return *context_; }
  bool Failed() const;
  // Every object path read through this reader and the readers made from it, in order.
  const std::vector<ObjectRef>& Paths() const { return *paths_; }

 private:
  LayoutFields(const nlohmann::json& object, std::string where, LayoutContext& context,
               std::shared_ptr<std::vector<ObjectRef>> paths);
  // The value at `key` when present; marks it read.
  const nlohmann::json* Find(const std::string& key);
  bool FiniteNumber(const nlohmann::json& value, const std::string& where, double& out);
  // The list at `key`: null when absent, or (with a problem) when it is no list or is longer
  // than `maxCount` `items`.
  const nlohmann::json* List(const std::string& key, size_t maxCount, const char* items,
                             const char* expected);
  bool ReadVector(const nlohmann::json& value, const std::string& where, float limit, Vec3& out);

  const nlohmann::json* object_;
  std::string where_;
  LayoutContext* context_;
  std::set<std::string> read_;
  std::shared_ptr<std::vector<ObjectRef>> paths_;
};

}  // namespace engine
