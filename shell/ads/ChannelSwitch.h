#pragma once
// Base of the scripts that show or hide their objects by the host's channel configuration:
// when one starts it asks for the configuration once, and the answer shows or hides the object
// of every live script of the same kind, active or not (ChengeShow). Later configuration
// changes are not followed.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "host/ChannelObj.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"

template <class Derived>
class ChannelSwitch : public engine::Behaviour {
 public:
  void ChengeShow(bool show) { Owner().SetActive(show); }

 protected:
  // Whether the configuration shows this kind of object.
  virtual bool Shows(const ChannelObj& channel) const = 0;

  void OnStart() override {
    engine::Ref<ChannelSwitch> self(this);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [self](const ChannelObj& channel) {
      if (!self) return;
      const bool show = self->Shows(channel);
      for (engine::GameObject* object : engine::Runtime::Get().Objects())
        if (!object->IsDestroyRequested())
          for (Derived* each : object->GetComponents<Derived>()) each->ChengeShow(show);
    });
  }
};
