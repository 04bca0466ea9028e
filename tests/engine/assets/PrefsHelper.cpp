// A separate process for the preference tests: writes or reads one store and exits, or keeps
// writing until it is killed.
//   prefs_helper set FILE KEY int|float|string VALUE   exit 0 once committed
//   prefs_helper get FILE KEY                          prints "<type> <value>" or "missing"
//   prefs_helper count FILE  forever: label = n, then counter = n (n from counter + 1),
//                            printing "n\n" after both are committed
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/assets/PreferenceStore.h"

namespace {

int Set(engine::PreferenceStore& store, const std::string& key, const std::string& type,
        const std::string& value) {
  bool ok = false;
  if (type == "int") ok = store.SetInt(key, std::stoi(value));
  if (type == "float") ok = store.SetFloat(key, std::stof(value));
  if (type == "string") ok = store.SetString(key, value);
  return ok && store.IsPersistent() ? 0 : 1;
}

int Get(const engine::PreferenceStore& store, const std::string& key) {
  auto value = store.Find(key);
  if (!value) {
    std::printf("missing\n");
  } else if (const int* i = std::get_if<int>(&*value)) {
    std::printf("int %d\n", *i);
  } else if (const float* f = std::get_if<float>(&*value)) {
    std::printf("float %.9g\n", *f);
  } else {
    std::printf("string %s\n", std::get<std::string>(*value).c_str());
  }
  return 0;
}

int Count(engine::PreferenceStore& store) {
  for (int n = store.GetInt("counter") + 1;; ++n) {
    if (!store.SetString("label", std::to_string(n)) || !store.SetInt("counter", n)) return 1;
    const std::string line = std::to_string(n) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      return 1;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string command = argv[1];
  auto store = engine::PreferenceStore::OpenFile(argv[2]);
  if (command == "set" && argc == 6) return Set(*store, argv[3], argv[4], argv[5]);
  if (command == "get" && argc == 4) return Get(*store, argv[3]);
  if (command == "count") return Count(*store);
  return 2;
}
