#include "shell/panels/PictureRequest.h"

#include <memory>

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"

namespace {

using Pending = std::shared_ptr<std::function<void(HostPictureRef)>>;

void Serve(const Pending& pending, HostPictureRef picture) {
  if (!*pending) return;
  auto call = std::move(*pending);
  *pending = nullptr;
  call(std::move(picture));
}

engine::Routine GiveUpAfter(Pending pending, float seconds) {
  co_await engine::WaitRealSeconds{seconds};
  Serve(pending, nullptr);
}

}  // namespace

void PictureRequest::Request(engine::Behaviour& owner, int index,
                             std::function<void(HostPictureRef)> then) {
  auto pending = std::make_shared<std::function<void(HostPictureRef)>>(std::move(then));
  engine::Ref<engine::Behaviour> alive(&owner);
  owner.StartRoutine(GiveUpAfter(pending, TimeoutSeconds));
  ClientIdeSystem::Control(ClientIde::Img, index, [pending, alive](HostPictureRef picture) {
    if (alive) Serve(pending, std::move(picture));
  });
}
