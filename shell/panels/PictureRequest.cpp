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

// Gives up on the host after `seconds`: the screen goes on without a picture, and the
// receiver drops the late answer instead of serving it to a later request.
engine::Routine GiveUpAfter(Pending pending, ClientIdeSystem::PictureTicket ticket, float seconds) {
  co_await engine::WaitRealSeconds{seconds};
  if (!*pending) co_return;
  ticket.Abandon();
  Serve(pending, nullptr);
}

}  // namespace

void PictureRequest::Request(engine::Behaviour& owner, int index,
                             std::function<void(HostPictureRef)> then) {
  auto pending = std::make_shared<std::function<void(HostPictureRef)>>(std::move(then));
  engine::Ref<engine::Behaviour> alive(&owner);
  ClientIdeSystem::PictureTicket ticket =
      ClientIdeSystem::Control(ClientIde::Img, index, [pending, alive](HostPictureRef picture) {
        if (alive) Serve(pending, std::move(picture));
      });
  owner.StartRoutine(GiveUpAfter(pending, ticket, TimeoutSeconds));
}
