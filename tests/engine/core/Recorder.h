#pragma once
// A behaviour that writes each lifecycle call it receives into a shared list, so tests can
// check the order of calls against the documented frame order.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::test {

struct CallLog {
  std::vector<std::string> calls;
  void Add(const std::string& who, const char* what) { calls.push_back(who + "." + what); }
};

class Recorder : public Behaviour {
 public:
  Recorder(CallLog& log, std::string who) : log_(&log), who_(std::move(who)) {}
  void OnWake() override { log_->Add(who_, "wake"); }
  void OnEnable() override { log_->Add(who_, "enable"); }
  void OnStart() override { log_->Add(who_, "start"); }
  void OnFixedStep() override { log_->Add(who_, "fixed"); }
  void OnUpdate() override {
    log_->Add(who_, "update");
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate() override { log_->Add(who_, "late"); }
  void OnDisable() override { log_->Add(who_, "disable"); }
  void OnDestroy() override { log_->Add(who_, "destroy"); }
  std::function<void()> onUpdate;

 private:
  CallLog* log_;
  std::string who_;
};

}  // namespace engine::test
