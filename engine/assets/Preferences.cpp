#include "engine/assets/Preferences.h"

#include <memory>

#include "engine/assets/DataDirectory.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
  Current().reset();  // close first: the same file may be opened again
  Current() = PreferenceStore::OpenFile(file);
}

void Preferences::OpenInDataDirectory() {
  std::string error;
  if (!DataDirectory::Prepare(&error)) {
    Log::Error(error + "; preferences are kept in memory only");
    UseInMemory();
    return;
  }
  Open(DataDirectory::Path() / FileName);
}

void Preferences::UseInMemory() {
  Current() = PreferenceStore::InMemory();
}

void Preferences::Close() {
  Current().reset();
}

PreferenceStore& Preferences::Store() {
  if (!Current()) OpenInDataDirectory();
  return *Current();
}

}  // namespace engine
