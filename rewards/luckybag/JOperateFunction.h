#pragma once
// Turns the host's operation answer ("onReqOperate" → callAcceptOperate) into a lucky-bag
// event: "Lucky bag rain" builds the rain event (prefab LBR), "Random props" the props event
// (prefab RP), under this object; the event's scene script opens its panel when it starts.
// Other types are only logged. The script owns the receiver's route while it lives.
#include <string>

#include "engine/core/Behaviour.h"

struct JOperate {
  static constexpr const char* LBR = "Lucky bag rain";
  static constexpr const char* RP = "Random props";
};

class JOperateFunction : public engine::Behaviour {
 public:
  static constexpr const char* RainEventPath = "Operate/LuckyBagRain";
  static constexpr const char* PropsEventPath = "Operate/RandomProps";
  std::string LBR = RainEventPath;  // prefab paths of the two events
  std::string RP = PropsEventPath;

  void AcceptOperate(const std::string& type);
  const char* TypeName() const override { return "JOperateFunction"; }

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

// The events' scene scripts: each opens its panel when its object starts.
class FDScene : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "FDScene"; }

 protected:
  void OnStart() override;
};
class FDYScene : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "FDYScene"; }

 protected:
  void OnStart() override;
};
class QuorbelinFDScene : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "QuorbelinFDScene"; }

 protected:
  void OnStart() override;
};
