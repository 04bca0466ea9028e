// Hostile and broken layout files: none is built, each gets one error line that names the file
// and the field, and nothing crashes or grows without bound.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/core/Random.h"
#include "tests/engine/scene/LayoutFixture.h"

namespace scene_test {
namespace {

// One row of the table: a broken layout and what its single error line has to contain. The reason
// is matched as a part of the line, so the wording around it may change.
struct BadFile {
  const char* what;
  std::string text;
  std::string field;    // the JSON path the line must name ("" for the whole file)
  const char* message;  // and a part of its reason
};

// One object entry with `extra` fields added to a valid box.
std::string Box(const std::string& extra) {
  // The extra text is spliced in after the shape, so it must begin with a comma. The entry already
  // has a name and a shape; passing a second "name" this way is how the duplicate key case is
  // made.
  return R"({"objects": [{"name": "Box", "shape": {"type": "box"})" + extra + "}]}";
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The test writes each text as Stage/Bad, which is why a prefab entry naming "Stage/Bad" refers
// back to itself. Changing that path means changing both places. Two number cases look alike but
// take different routes: 1e39 fits a double and overflows only a float, whose limit is about
// 3.4e38, while 1e999 overflows a double too and gets its own message.
std::vector<BadFile> BadFiles() {
  std::vector<BadFile> cases = {
      {"not JSON", R"({"objects": [)", "", "not valid JSON: parse error at line 1"},
      {"a list at the top", "[]", "", "expected an object"},
      {"no objects", R"({"name": "Empty"})", "objects", "missing"},
      {"an unknown top-level field", R"({"objects": [], "lights": 1})", "lights", "unknown field"},
      {"an unknown component", Box(R"(, "components": [{"type": "Escalator", "speed": 1}])"),
       "objects[0].components[0].type", "unknown component \"Escalator\""},
      {"a component without a type", Box(R"(, "components": [{"speed": 1}])"),
       "objects[0].components[0].type", "missing"},
      {"a component field of the wrong type",
       Box(R"(, "components": [{"type": "Spinner", "speed": "fast"}])"),
       "objects[0].components[0].speed", "expected a number, got a string"},
      {"a component field nobody reads", Box(R"(, "components": [{"type": "Spinner", "sped": 3}])"),
       "objects[0].components[0].sped", "unknown field"},
      {"a missing prefab", R"({"objects": [{"prefab": "Props/Nothing"}]})", "objects[0].prefab",
       "no prefab at \"Props/Nothing\""},
      {"a missing prefab in a component's list",
       Box(R"(, "components": [{"type": "Spawner", "templates": ["Props/Nothing"]}])"),
       "objects[0].components[0].templates[0]", "no prefab at \"Props/Nothing\""},
      {"a layout that contains itself", R"({"objects": [{"prefab": "Stage/Bad"}]})",
       "objects[0].prefab", "refers back to itself"},
      {"a missing material", Box(R"(, "material": "Material/Nothing")"), "objects[0].material",
       "no material at \"Material/Nothing\""},
      {"a number too large for a float", Box(R"(, "position": [0, 1e39, 0])"),
       "objects[0].position[1]", "expected a finite number"},
      {"a position out of range", Box(R"(, "position": [0, 0, -200000])"), "objects[0].position[2]",
       "out of range"},
      {"a number beyond any field", Box(R"(, "position": [0, 1e999, 0])"), "objects[0].position[1]",
       "a number too large for any field"},
      {"a number beyond any field in an object", Box(R"(, "collider": {"friction": -1e999})"),
       "objects[0].collider.friction", "a number too large for any field"},
      {"a key given twice", Box(R"(, "name": "Again")"), "objects[0].name", "given twice"},
      {"a key given twice at the top", R"({"objects": [], "objects": []})", "objects",
       "given twice"},
      {"a vector of two numbers", Box(R"(, "position": [0, 1])"), "objects[0].position",
       "expected [x, y, z], got 2 values"},
      {"a text where a number belongs", Box(R"(, "collider": {"friction": "high"})"),
       "objects[0].collider.friction", "expected a number, got a string"},
      {"a negative mass", Box(R"(, "collider": {}, "body": {"mass": -1})"), "objects[0].body.mass",
       "out of range"},
      {"a zero scale", Box(R"(, "scale": 0)"), "objects[0].scale", "out of range"},
      {"a misspelt field", Box(R"(, "positon": [0, 1, 0])"), "objects[0].positon", "unknown field"},
      {"a bad colour", Box(R"(, "material": {"color": "#12345"})"), "objects[0].material.color",
       "not a colour"},
      {"a bad pattern", Box(R"(, "material": {"pattern": "dots"})"), "objects[0].material.pattern",
       "is none of none, checker, stripes"},
      {"a bad lock axis", Box(R"(, "body": {"lockPosition": ["w"]})"),
       "objects[0].body.lockPosition", "list of axes"},
      {"an unknown shape", R"({"objects": [{"name": "A", "shape": {"type": "torus"}}]})",
       "objects[0].shape.type", "is none of box"},
      {"a material without a shape", R"({"objects": [{"name": "A", "material": {}}]})",
       "objects[0].material", "needs a shape"},
      {"a collider with nothing to take its shape from",
       R"({"objects": [{"name": "A", "collider": {}}]})", "objects[0].collider.type", "missing"},
      {"a triangle past the vertices",
       R"({"objects": [{"name": "A", "collider": {"type": "mesh", "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1, 3]}}]})",
       "objects[0].collider.triangles", "past the 3 vertices"},
      {"an entry without a name", R"({"objects": [{"shape": {"type": "box"}}]})", "objects[0].name",
       "missing"},
      {"a name with a slash", R"({"objects": [{"name": "a/b"}]})", "objects[0].name", "holds a /"},
      {"an entry that is not an object", R"({"objects": [{"name": "A"}, 7]})", "objects[1]",
       "expected an object, got a number"},
      {"a camera following nothing",
       R"({"objects": [{"name": "Cam", "camera": {"follow": "Player/hips"}}]})",
       "objects[0].camera.follow", "no object at \"Player/hips\""},
      {"an object path with an empty name",
       R"({"objects": [{"name": "Cam", "camera": {"lookAt": "Cam//x"}}]})",
       "objects[0].camera.lookAt", "not an object path"},
      {"a deep error names its whole path",
       R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "C", "shape": {"type": "box", "size": [1, 1, 0]}}]}]})",
       "objects[0].children[1].shape.size", "out of range"},
      {"a far plane before the near one",
       R"({"objects": [{"name": "Lens", "lens": {"near": 10, "far": 5}}]})", "objects[0].lens.far",
       "beyond near"},
      {"a text too long", R"({"objects": [{"name": ")" + std::string(300, 'x') + R"("}]})",
       "objects[0].name", "longer than 256"},
  };
  // Bounds against hostile sizes and depths.
  std::string nested = R"({"name": "N0")";
  // Each step leaves its object open, so the text ends up 31 objects deep, N0 to N30. In JSON
  // levels that is 3 for the root, the objects list and N0, plus 2 for each of 30 children, 63 in
  // all. This stays within the 64 levels the JSON bound allows, so the object bound is the one
  // reported; one more child would pass 64.
  for (int i = 1; i <= 30; ++i) nested += R"(, "children": [{"name": "N)" + std::to_string(i) + '"';
  // Each "}]" closes one child and the list holding it, from the inside out, and the last brace
  // closes N0.
  nested += Repeat("}]", 30) + "}";
  // The path stops at the first object past the bound: N0 is at depth 0, so 24 steps down is N24,
  // and the deeper ones are not named.
  cases.push_back({"objects nested 30 deep", R"({"objects": [)" + nested + "]}",
                   "objects[0]" + Repeat(".children[0]", 24), "nested deeper than 24"});
  // No field is named, because the text is refused as a whole and not read into fields. Without a
  // bound, code that recurses once per level could run out of stack here.
  cases.push_back({"JSON nested 100000 deep",
                   R"({"objects": )" + Repeat("[", 100000) + Repeat("]", 100000) + "}", "",
                   "nested deeper than 64 levels"});
  // The repeated entries end in a comma, so one more without it completes the list at 10001, just
  // one past the limit. At 14 bytes an entry the text is about 140 kB, far below the file size
  // limit.
  cases.push_back({"ten thousand and one objects",
                   R"({"objects": [)" + Repeat(R"({"name": "A"},)", 10000) + R"({"name": "A"}]})",
                   "objects", "more than 10000"});
  // 5 << 20 is 5 MiB of text. The "comment" field would also be unknown, but the size must be the
  // one problem reported.
  cases.push_back({"a file over 4 MiB",
                   R"({"objects": [], "comment": ")" + std::string(5 << 20, 'x') + R"("})", "",
                   "larger than 4 MiB"});
  // This makes 70001 vertices. The triangle uses index 0 only, which exists, so the count is the
  // fault to report, and at 8 bytes a vertex the file stays near 560 kB.
  cases.push_back({"a mesh of too many vertices",
                   R"({"objects": [{"name": "M", "collider": {"type": "mesh", "vertices": [)" +
                       Repeat("[0,0,0],", 70000) + R"([0,0,0]], "triangles": [0,0,0]}}]})",
                   "objects[0].collider.vertices", "more than 65536 points"});
  return cases;
}

class LayoutErrors : public LayoutFixture {};

// All cases go through one store and one path. Write rescans the folder, so every round loads its
// own text and not the answer remembered from the round before.
TEST_F(LayoutErrors, ABadFileIsNotBuiltAndOneLineNamesTheFileAndTheField) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.what);
    errors_.clear();
    const std::filesystem::path file = Write("Stage/Bad", bad.text);
    EXPECT_EQ(store_.Load<engine::Prefab>("Stage/Bad"), nullptr);
    // An assertion, not an expectation, because errors_[0] is read next. It ends the whole test,
    // so the cases after a failing one are not run.
    ASSERT_EQ(errors_.size(), 1u) << (errors_.empty() ? "" : errors_[0]);
    const std::string& line = errors_[0];
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    // The colon ties the match to the end of the path, so "objects" is not satisfied by a line
    // about "objects[0].name". An empty field searches for an empty string, which is found in any
    // line.
    EXPECT_NE(line.find(bad.field + (bad.field.empty() ? "" : ": ")), std::string::npos) << line;
    EXPECT_NE(line.find(bad.message), std::string::npos) << line;
    // errors_ is not cleared before this second load, so a count still at 1 shows that the refusal
    // is remembered and not logged again while the file is unchanged.
    EXPECT_EQ(store_.Load<engine::Prefab>("Stage/Bad"), nullptr) << "and stays refused";
    EXPECT_EQ(errors_.size(), 1u) << "without a second line";
  }
}

// The inner prefab is loaded while the outer layout is being read, so its line comes first. The
// outer layout then fails at the entry that names it.
TEST_F(LayoutErrors, ALayoutNamingABrokenPrefabLogsThePrefabsProblemThenItsOwn) {
  Write("Props/Broken", R"({"objects": [{"name": "A", "shape": {"type": "box", "size": "big"}}]})");
  Write("Stage/Uses",
        R"({"objects": [{"name": "Slot", "children": [{"prefab": "Props/Broken"}]}]})");
  EXPECT_EQ(store_.Load<engine::Prefab>("Stage/Uses"), nullptr);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("objects[0].shape.size: expected [x, y, z], got a string"),
            std::string::npos)
      << errors_[0];
  // To the layout using it, a prefab that fails to load reads the same as one that does not exist;
  // the cause is only in the line before.
  EXPECT_NE(errors_[1].find("objects[0].children[0].prefab: no prefab at \"Props/Broken\""),
            std::string::npos)
      << errors_[1];
}

// A valid layout using most of the format, the seed of the mutations below.
constexpr const char* Seed = R"({"name": "Seed", "objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "shape": {"type": "box", "size": [10, 1, 10]},
   "material": {"color": "#cfe8c4", "pattern": "checker"}, "collider": {"friction": 0.9}},
  {"name": "Ball", "tag": "Killer", "position": [0, 3, 0], "rotation": [0, 45, 0], "scale": [1, 2, 1],
   "shape": {"type": "sphere", "radius": 0.5}, "collider": {}, "body": {"mass": 2, "lockPosition": ["x"]}},
  {"name": "Player", "children": [{"name": "Body", "shape": {"type": "capsule"}}]},
  {"name": "Cam", "camera": {"priority": 1, "follow": "Player/Body", "offset": [6, 1, 0]}},
  {"name": "Spin", "components": [{"type": "Spinner", "speed": 45, "target": "Ball"}]}
]})";

// Random edits of the seed: bytes replaced by JSON punctuation, digits or letters, pieces cut
// out or repeated. Whatever comes out, a load answers a prefab or null with at most one line,
// and a prefab it answers builds or refuses without crashing.
TEST_F(LayoutErrors, RandomEditsOfAValidFileNeverCrashAndLogAtMostOneLine) {
  // The seed is fixed, and values are taken with % instead of a library distribution, so the same
  // 1500 texts are produced with any standard library and a failure can be repeated.
  std::mt19937 random(20240611);
  const std::string seed = Seed;
  const std::string alphabet = "{}[]\",:0123456789.-eE+ truefalsnul#/\\x";
  int built = 0, refused = 0;
  for (int i = 0; i < 1500; ++i) {
    std::string text = seed;
    const int edits = 1 + static_cast<int>(random() % 4);
    // Cuts can empty the text, and the next line would then take a remainder by zero, so the loop
    // stops early.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      // The position is always below the size, so erase and substr cannot throw. Both shorten a
      // count that runs past the end.
      const size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          // The replacement may equal the byte already there, so some texts come through
          // unchanged.
          text[at] = alphabet[random() % alphabet.size()];
          break;
        case 1:
          text.erase(at, 1 + random() % 12);
          break;
        default:
          // The piece is copied by substr before the insert, then placed in front of itself, which
          // can double a key, a bracket or a digit.
          text.insert(at, text.substr(at, 1 + random() % 24));
      }
    }
    errors_.clear();
    // The text is handed over directly, without a file. The path only names the layout, while the
    // store and registry still resolve the prefabs and components it mentions.
    auto prefab = engine::LayoutLoader::LayoutFromText(text, "Stage/Fuzz", &store_, registry_);
    ASSERT_LE(errors_.size(), 1u) << text;
    if (!prefab) {
      ++refused;
      EXPECT_EQ(errors_.size(), 1u) << "a refusal says why: " << text;
      continue;
    }
    // A layout that loads may still refuse to build, so null is accepted here and counted as
    // neither built nor refused.
    engine::GameObject* root = prefab->Instantiate();
    if (root) {
      ++built;
      engine::GameObject::Destroy(root);
    }
    // The frame runs after the objects have been destroyed, so anything they left behind in the
    // runtime is exercised before the next text.
    Frames(1);
  }
  // These two bounds keep the test meaningful: if every edit broke the file, or hardly any did,
  // one of the two paths would go untested.
  EXPECT_GT(built, 10) << "some edits keep the file valid";
  EXPECT_GT(refused, 500);
}

// Random JSON documents of every type and shape, up to the nesting bound.
nlohmann::json RandomValue(std::mt19937& random, int depth) {
  // Field names used by layouts, so that random documents get past the check for unknown fields
  // now and then. They also serve as the text values, which lets a "type" come out as "box".
  static const char* keys[] = {"objects", "name",       "children", "shape",  "type",
                               "size",    "position",   "collider", "body",   "camera",
                               "follow",  "components", "speed",    "prefab", "material",
                               "tag",     "lens",       "light",    "mass",   "box"};
  // The first five cases are plain values and the last two nest. Past depth 6 only plain values
  // are drawn, so the recursion ends, and the nesting stays far below the 64 levels at which a
  // document is refused outright.
  switch (depth > 6 ? random() % 5 : random() % 7) {
    case 0:
      return nullptr;
    case 1:
      return random() % 2 == 0;
    case 2:
      // A draw goes up to 4294967295, so values run from -2000000 to about 2294967: both signs,
      // with fractions, and often beyond what a position accepts.
      return static_cast<double>(random()) / 1000.0 - 2e6;
    case 3:
      return keys[random() % std::size(keys)];
    case 4:
      return static_cast<int>(random() % 5);
    case 5: {
      nlohmann::json list = nlohmann::json::array();
      for (int i = 0, n = static_cast<int>(random() % 4); i < n; ++i)
        list.push_back(RandomValue(random, depth + 1));
      return list;
    }
    default: {
      nlohmann::json object = nlohmann::json::object();
      // A key drawn twice overwrites its earlier value, so the object may hold fewer than n fields
      // and the dumped text has no duplicate keys.
      for (int i = 0, n = static_cast<int>(random() % 5); i < n; ++i)
        object[keys[random() % std::size(keys)]] = RandomValue(random, depth + 1);
      return object;
    }
  }
}

TEST_F(LayoutErrors, RandomDocumentsOfAnyShapeAreRefusedOrBuiltWithoutCrashing) {
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    nlohmann::json document = RandomValue(random, 0);
    // About half of the documents are replaced by one that has an "objects" field. Without it most
    // would be refused at the top, and the checks on entries would seldom run.
    if (random() % 2 == 0) document = {{"objects", {RandomValue(random, 1)}}};
    errors_.clear();
    auto prefab =
        engine::LayoutLoader::LayoutFromText(document.dump(), "Stage/Fuzz", &store_, registry_);
    // Unlike the test above, a refusal is not required to log a line here; the bound is only that
    // there is never more than one.
    ASSERT_LE(errors_.size(), 1u) << document.dump();
    if (prefab) {
      // Instantiate may answer null, and then there is nothing to destroy; the frame below runs in
      // both cases.
      if (engine::GameObject* root = prefab->Instantiate()) engine::GameObject::Destroy(root);
      Frames(1);
    }
  }
}

}  // namespace
}  // namespace scene_test
