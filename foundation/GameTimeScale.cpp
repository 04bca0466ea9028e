#include "foundation/GameTimeScale.h"

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

struct Holds {
  std::map<uint64_t, std::string> byId;  // ids grow, so the map keeps the order of taking
  uint64_t next = 1;
};

Holds& State() {
  static Holds holds;
  return holds;
}

// The engine's clock follows the holds; without a running engine there is no clock to set.
void Apply() {
  if (engine::Runtime::Exists()) engine::Time::SetTimeScale(State().byId.empty() ? 1.f : 0.f);
}

}  // namespace

GameTimeScale::Hold& GameTimeScale::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    Release();
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void GameTimeScale::Hold::Release() {
  if (id_ == 0) return;
  const bool held = State().byId.erase(id_) > 0;
  id_ = 0;
  if (held) Apply();
}

bool GameTimeScale::Hold::Held() const {
  return id_ != 0 && State().byId.count(id_) > 0;
}

GameTimeScale::Hold GameTimeScale::Stop(std::string holder) {
  Holds& holds = State();
  const uint64_t id = holds.next++;
  holds.byId.emplace(id, std::move(holder));
  Apply();
  return Hold(id);
}

void GameTimeScale::ReleaseAll() {
  Holds& holds = State();
  for (const auto& [id, holder] : holds.byId)
    engine::Log::Warning("GameTimeScale: the hold of " + holder + " was left; time runs again");
  holds.byId.clear();
  Apply();
}

int GameTimeScale::HoldCount() {
  return static_cast<int>(State().byId.size());
}

std::vector<std::string> GameTimeScale::Holders() {
  std::vector<std::string> names;
  for (const auto& [id, holder] : State().byId) names.push_back(holder);
  return names;
}
