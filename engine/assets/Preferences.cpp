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

// How many times the store was replaced.
std::uint64_t replacements = 0;

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
  ++replacements;
  Current().reset();  // close first: the same file may be opened again
  Current() = PreferenceStore::OpenFile(file);
}

void Preferences::OpenInDataDirectory() {
  std::string error;
  if (!DataDirectory::Prepare(&error) && !DataDirectory::IsFolder()) {
    Log::Error(error + "; preferences are kept in memory only");
    UseInMemory();
    return;
  }
  // A folder that takes no writes: the store reads the file and keeps changes in memory.
  Open(DataDirectory::Path() / FileName);
}

void Preferences::UseInMemory() {
  ++replacements;
  Current() = PreferenceStore::InMemory();
}

void Preferences::Close() {
  ++replacements;
  Current().reset();
}

std::uint64_t Preferences::Generation() {
  // Replacements fill the upper 32 bits and erasures the lower: 2 and 3 give 2 * 4294967296 + 3 =
  // 8589934595. A new store counts erasures from 0 again, which the raised upper half outweighs.
  return (replacements << 32) + Store().Erasures();
}

PreferenceStore& Preferences::Store() {
  // Both branches of OpenInDataDirectory leave a store in place, so the dereference below holds.
  if (!Current()) OpenInDataDirectory();
  return *Current();
}

}  // namespace engine
