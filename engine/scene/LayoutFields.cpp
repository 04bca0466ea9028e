/*
 * Reads typed values out of one JSON object, checking type, size and range on the way. The value
 * readers look a key up through Find, which also marks it as asked for, and report trouble to the
 * shared context under the field's JSON path. Because the context is shared, a failure anywhere in
 * the file makes Failed() true for every reader of it, and several methods use that to stop early.
 * Nested readers share the context and the list of object paths but keep their own set of read
 * keys, so RejectUnknown must be called on each of them, after its fields have been read.
 */
#include "engine/scene/LayoutFields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/LayoutContext.h"

namespace engine {
namespace {

std::string Got(const nlohmann::json& value) {
  return std::string("got ") + (value.is_object() ? "an " : "a ") + value.type_name();
}

// Stream formatting drops trailing zeros, so 0.25 prints as "0.25" where std::to_string would give
// "0.250000".
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Object paths: names joined by "/", none of them empty.
bool IsObjectPath(const std::string& path) {
  // A slash at either end means an empty first or last name; the search below finds an empty name
  // in the middle, as in "Door//Handle".
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  return path.find("//") == std::string::npos;
}

}  // namespace

// A reader made this way starts a new path list; nested readers use the private constructor to add
// to their parent's.
LayoutFields::LayoutFields(const nlohmann::json& object, std::string where, LayoutContext& context)
    : LayoutFields(object, std::move(where), context, std::make_shared<std::vector<ObjectRef>>()) {}

LayoutFields::LayoutFields(const nlohmann::json& object, std::string where, LayoutContext& context,
                           std::shared_ptr<std::vector<ObjectRef>> paths)
    : object_(&object), where_(std::move(where)), context_(&context), paths_(std::move(paths)) {}

// With where_ "objects[2]", the key "look" gives "objects[2].look" and an empty key gives
// "objects[2]" itself. At the document's root the key stands alone, without a leading dot.
std::string LayoutFields::WhereOf(const std::string& key) const {
  if (key.empty()) return where_;
  return where_.empty() ? key : where_ + "." + key;
}

bool LayoutFields::Failed() const {
  return context_->Failed();
}

void LayoutFields::Fail(const std::string& key, const std::string& message) {
  context_->Fail(WhereOf(key), message);
}

// Does not mark the key as read: a field that is only tested with Has still counts as unknown
// later.
bool LayoutFields::Has(const std::string& key) const {
  return object_->is_object() && object_->contains(key);
}

bool LayoutFields::HoldsText(const std::string& key) const {
  // Has must come first, because operator[] on a const JSON object is undefined for an absent key.
  return Has(key) && (*object_)[key].is_string();
}

bool LayoutFields::Require(const std::string& key) {
  if (Has(key)) return true;
  Fail(key, "missing");
  return false;
}

const nlohmann::json* LayoutFields::Find(const std::string& key) {
  // Marked before the lookup, whether or not the key exists. An absent key in the set does no
  // harm, since RejectUnknown walks only the keys the object has.
  read_.insert(key);
  if (!object_->is_object()) return nullptr;
  auto it = object_->find(key);
  return it == object_->end() ? nullptr : &*it;
}

bool LayoutFields::FiniteNumber(const nlohmann::json& value, const std::string& where,
                                double& out) {
  if (!value.is_number()) {
    context_->Fail(where, "expected a number, " + Got(value));
    return false;
  }
  out = value.get<double>();
  // The float limit matters as well as finiteness: 1e39 is an ordinary double but does not fit the
  // 32-bit float that callers narrow it to.
  if (!std::isfinite(out) || std::fabs(out) > std::numeric_limits<float>::max()) {
    context_->Fail(where, "expected a finite number, got " + Number(out));
    return false;
  }
  return true;
}

float LayoutFields::Float(const std::string& key, float fallback, float min, float max) {
  const nlohmann::json* value = Find(key);
  double number = 0;
  if (!value || !FiniteNumber(*value, WhereOf(key), number)) return fallback;
  if (number < min || number > max) {
    Fail(key, Number(number) + " is out of range (" + Number(min) + " to " + Number(max) + ")");
    return fallback;
  }
  return static_cast<float>(number);
}

// Read as a double first, so 3.0 is accepted as 3 while 2.5 is refused. The range is checked
// before the cast, which would be undefined for a value outside int.
int LayoutFields::Int(const std::string& key, int fallback, int min, int max) {
  const nlohmann::json* value = Find(key);
  double number = 0;
  if (!value || !FiniteNumber(*value, WhereOf(key), number)) return fallback;
  if (std::floor(number) != number) {
    Fail(key, "expected a whole number, got " + Number(number));
    return fallback;
  }
  if (number < min || number > max) {
    Fail(key, Number(number) + " is out of range (" + Number(min) + " to " + Number(max) + ")");
    return fallback;
  }
  return static_cast<int>(number);
}

bool LayoutFields::Bool(const std::string& key, bool fallback) {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_boolean()) {
    Fail(key, "expected true or false, " + Got(*value));
    return fallback;
  }
  return value->get<bool>();
}

std::string LayoutFields::String(const std::string& key, const std::string& fallback) {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_string()) {
    Fail(key, "expected a text, " + Got(*value));
    return fallback;
  }
  const std::string& text = value->get_ref<const std::string&>();
  // Counts bytes, so a UTF-8 text with accented letters reaches the limit with fewer characters.
  if (text.size() > MaxTextLength) {
    Fail(key, "text longer than " + std::to_string(MaxTextLength) + " bytes");
    return fallback;
  }
  return text;
}

int LayoutFields::Choice(const std::string& key, std::initializer_list<const char*> choices,
                         int fallback) {
  // Absence is settled here because String would answer an empty text, which would then be
  // compared with the choices and reported as a wrong one. The key is marked by hand since Find is
  // not reached.
  if (!Has(key)) {
    read_.insert(key);
    return fallback;
  }
  const std::string text = String(key);
  // Also true for a problem recorded earlier in the file; the fallback is then as good as any
  // value, because the file is not used.
  if (Failed()) return fallback;
  int index = 0;
  std::string known;
  for (const char* choice : choices) {
    if (text == choice) return index;
    // The index doubles as the separator test: it is 0 for the first choice, which gets no comma,
    // and counts up to the position that a later match answers.
    known += (index++ ? ", " : "") + std::string(choice);
  }
  Fail(key, "\"" + text + "\" is none of " + known);
  return fallback;
}

// On failure `out` may already hold the leading components, so callers must discard it, as Vector
// and Vectors do.
bool LayoutFields::ReadVector(const nlohmann::json& value, const std::string& where, float limit,
                              Vec3& out) {
  if (!value.is_array() || value.size() != 3) {
    context_->Fail(where, "expected [x, y, z], " +
                              (value.is_array() ? "got " + std::to_string(value.size()) + " values"
                                                : Got(value)));
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    double number = 0;
    const std::string at = where + "[" + std::to_string(i) + "]";
    if (!FiniteNumber(value[i], at, number)) return false;
    if (std::fabs(number) > limit) {
      context_->Fail(at, Number(number) + " is out of range (±" + Number(limit) + ")");
      return false;
    }
    out[i] = static_cast<float>(number);
  }
  return true;
}

Vec3 LayoutFields::Vector(const std::string& key, Vec3 fallback, float limit) {
  const nlohmann::json* value = Find(key);
  Vec3 out;
  if (!value || !ReadVector(*value, WhereOf(key), limit, out)) return fallback;
  return out;
}

Vec3 LayoutFields::Scale(const std::string& key, Vec3 fallback, float min, float max) {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  Vec3 out = fallback;
  if (value->is_number()) {
    // Float looks the key up again and does the range check; its fallback.x is not seen by the
    // caller, because a failure makes the whole fallback the answer below.
    out = Vec3(Float(key, fallback.x, min, max));
  } else {
    // Vector checks only the size against ±max, so the lower bound is left to the loop below. With
    // min 0.01 and max 100, [1, -2, 1] passes here and fails there at -2.
    out = Vector(key, fallback, max);
  }
  if (Failed()) return fallback;
  for (int i = 0; i < 3; ++i) {
    if (out[i] < min || out[i] > max) {
      Fail(key, Number(out[i]) + " is out of range (" + Number(min) + " to " + Number(max) + ")");
      return fallback;
    }
  }
  return out;
}

Color LayoutFields::Colour(const std::string& key, Color fallback) {
  // An absent colour must not go on to FromHex as an empty text, so it is answered and marked
  // here.
  if (!Has(key)) {
    read_.insert(key);
    return fallback;
  }
  const std::string text = String(key);
  if (Failed()) return fallback;
  bool ok = false;
  Color colour = Color::FromHex(text.c_str(), &ok);
  if (!ok) {
    Fail(key, "\"" + text + "\" is not a colour (#rrggbb or #rrggbbaa)");
    return fallback;
  }
  return colour;
}

// An absent or empty list locks nothing, and a repeated letter such as ["x", "x"] simply sets the
// same lock twice.
AxisLocks LayoutFields::Axes(const std::string& key) {
  const nlohmann::json* value = Find(key);
  AxisLocks locks;
  if (!value) return locks;
  if (!value->is_array() || value->size() > 3) {
    Fail(key, "expected a list of axes such as [\"x\", \"z\"]");
    return {};
  }
  for (const nlohmann::json& axis : *value) {
    // An element that is not a text becomes an empty one and ends in the error branch with the
    // unknown letters.
    const std::string text = axis.is_string() ? axis.get<std::string>() : "";
    if (text == "x") {
      locks.x = true;
    } else if (text == "y") {
      locks.y = true;
    } else if (text == "z") {
      locks.z = true;
    } else {
      Fail(key, "expected a list of axes such as [\"x\", \"z\"]");
      // Drops the locks set so far, so a bad list is not half applied.
      return {};
    }
  }
  return locks;
}

ObjectRef LayoutFields::Path(const std::string& key, bool required) {
  if (!Has(key)) {
    read_.insert(key);
    if (required) Fail(key, "missing");
    return {};
  }
  // The reference carries its own JSON path, so that a later failure to resolve it can still name
  // the field.
  ObjectRef ref{String(key), WhereOf(key)};
  if (Failed()) return {};
  if (!IsObjectPath(ref.path)) {
    Fail(key, "\"" + ref.path + "\" is not an object path (names joined by /)");
    return {};
  }
  // Only well-formed paths are listed; absent optional references and malformed ones have returned
  // by now.
  paths_->push_back(ref);
  return ref;
}

std::shared_ptr<Prefab> LayoutFields::PrefabAt(const std::string& key) {
  if (!Require(key)) return nullptr;
  const std::string path = String(key);
  // Keeps a file that has already failed from loading further assets.
  if (Failed()) return nullptr;
  return context_->LoadPrefab(path, WhereOf(key));
}

// Common entry of the list readers; `expected` and `items` only word the messages, as in "more
// than 1024 points". Null means either absent or refused, and only Failed() tells the two apart.
const nlohmann::json* LayoutFields::List(const std::string& key, size_t maxCount, const char* items,
                                         const char* expected) {
  const nlohmann::json* value = Find(key);
  if (!value) return nullptr;
  if (!value->is_array()) {
    Fail(key, std::string("expected ") + expected + ", " + Got(*value));
    return nullptr;
  }
  if (value->size() > maxCount) {
    Fail(key, "more than " + std::to_string(maxCount) + " " + items);
    return nullptr;
  }
  return value;
}

std::vector<Vec3> LayoutFields::Vectors(const std::string& key, float limit, size_t maxCount) {
  const nlohmann::json* value = List(key, maxCount, "points", "a list of [x, y, z]");
  std::vector<Vec3> out;
  if (!value) return out;
  for (size_t i = 0; i < value->size(); ++i) {
    Vec3 point;
    if (!ReadVector((*value)[i], WhereOf(key) + "[" + std::to_string(i) + "]", limit, point)) break;
    out.push_back(point);
  }
  // All or nothing: a bad point does not leave a shortened list behind. A problem recorded earlier
  // in the file empties the list too.
  if (Failed()) out.clear();
  return out;
}

std::vector<int> LayoutFields::Ints(const std::string& key, int min, int max, size_t maxCount) {
  const nlohmann::json* value = List(key, maxCount, "numbers", "a list of whole numbers");
  std::vector<int> out;
  if (!value) return out;
  for (size_t i = 0; i < value->size(); ++i) {
    const std::string where = WhereOf(key) + "[" + std::to_string(i) + "]";
    double number = 0;
    if (!FiniteNumber((*value)[i], where, number)) break;
    // Wholeness and range share one message here. Together they make the cast below exact, since
    // `min` and `max` are themselves ints.
    if (std::floor(number) != number || number < min || number > max) {
      context_->Fail(where, Number(number) + " is not a whole number from " + Number(min) + " to " +
                                Number(max));
      break;
    }
    out.push_back(static_cast<int>(number));
  }
  if (Failed()) out.clear();
  return out;
}

std::vector<std::shared_ptr<Prefab>> LayoutFields::Prefabs(const std::string& key,
                                                           size_t maxCount) {
  const nlohmann::json* value = List(key, maxCount, "prefabs", "a list of prefab paths");
  std::vector<std::shared_ptr<Prefab>> out;
  if (!value) return out;
  for (size_t i = 0; i < value->size() && !Failed(); ++i) {
    const std::string where = WhereOf(key) + "[" + std::to_string(i) + "]";
    if (!(*value)[i].is_string()) {
      context_->Fail(where, "expected a prefab path, " + Got((*value)[i]));
      break;
    }
    // A failed load adds a null, but it also records a problem, so the loop ends and the list is
    // cleared before anyone sees it.
    out.push_back(context_->LoadPrefab((*value)[i].get<std::string>(), where));
  }
  if (Failed()) out.clear();
  return out;
}

std::optional<LayoutFields> LayoutFields::Object(const std::string& key) {
  const nlohmann::json* value = Find(key);
  if (!value) return std::nullopt;
  if (!value->is_object()) {
    Fail(key, "expected an object, " + Got(*value));
    return std::nullopt;
  }
  // The nested reader points into the same JSON document, which must therefore outlive it as well.
  // Its set of read keys starts empty.
  return LayoutFields(*value, WhereOf(key), *context_, paths_);
}

void LayoutFields::Objects(const std::string& key, size_t maxCount,
                           const std::function<void(LayoutFields&)>& each) {
  const nlohmann::json* value = List(key, maxCount, "entries", "a list");
  if (!value) return;
  for (size_t i = 0; i < value->size() && !Failed(); ++i) {
    const std::string where = WhereOf(key) + "[" + std::to_string(i) + "]";
    if (!(*value)[i].is_object()) {
      context_->Fail(where, "expected an object, " + Got((*value)[i]));
      return;
    }
    // The reader lives for one round of the loop, so `each` must not keep a reference to it.
    // Unknown fields are not checked here; that is up to `each`, while it still has the reader.
    LayoutFields element((*value)[i], where, *context_, paths_);
    each(element);
  }
}

void LayoutFields::RejectUnknown() {
  // After a failure readers may have stopped early, and fields they did not get to would be
  // reported as unknown.
  if (Failed() || !object_->is_object()) return;
  for (auto it = object_->begin(); it != object_->end(); ++it) {
    if (read_.count(it.key())) continue;
    // Only a text counts as a comment; a number or list under that key is an unknown field like
    // any other.
    if (it.key() == "comment" && it->is_string()) continue;
    Fail(it.key(), "unknown field");
    return;
  }
}

}  // namespace engine
