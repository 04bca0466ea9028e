/*
 * Builds one bare node for each physics body of the live character, hangs tinted copies of its
 * meshes on them, and from then on moves only those nodes. Body, node and recorded pose share one
 * index, so the order given by RunRecorder::Bodies ties all three together. The physics steps are
 * counted in steps_, and the frame update passes that count to Show. Until Init succeeds nodes_ is
 * empty and the update returns at once.
 */
#include "ingame/RunGhost.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GhostSetting.h"
#include "ingame/RunRecorder.h"
#include "player/PlayerViewModel.h"

namespace {

// A pale blue over the character's own colours, so the ghost never reads as the player.
engine::Color GhostColour(engine::Color c) {
  // White (1, 1, 1) turns into (0.5, 0.8, 1.0) and black into (0.3, 0.6, 1.0), so a part's own
  // colour shifts red and green by at most 0.2.
  return {0.3f + 0.2f * c.r, 0.6f + 0.2f * c.g, 1.0f, RunGhost::GhostAlpha};
}

// The body that carries `t`: itself or its nearest ancestor with a Rigidbody.
engine::Transform* CarryingBody(engine::Transform* t) {
  for (; t; t = t->Parent())
    if (t->Owner().GetComponent<engine::Rigidbody>()) return t;
  return nullptr;
}

}  // namespace

bool RunGhost::Init(const PlayerViewModel& player, PoseTrack track) {
  const std::vector<engine::Transform*> bodies = RunRecorder::Bodies(player);
  // An empty track is refused too: Show subtracts one from the step count, which would wrap round
  // at zero.
  if (track.bodies != static_cast<int>(bodies.size()) || track.Steps() == 0) {
    engine::Log::Warning("ghost: the best run was recorded for " + std::to_string(track.bodies) +
                         " bodies, the character has " + std::to_string(bodies.size()) +
                         "; no ghost");
    return false;
  }
  track_ = std::move(track);
  for (engine::Transform* body : bodies) {
    engine::GameObject* node = engine::GameObject::Create("Ghost " + body->Owner().Name());
    node->GetTransform().SetPosition(body->Position());
    node->GetTransform().SetRotation(body->Rotation());
    nodes_.emplace_back(&node->GetTransform());
  }
  for (engine::MeshRenderer* look :
       player.Owner().GetComponentsInChildren<engine::MeshRenderer>()) {
    engine::Transform* body = CarryingBody(&look->OwnerTransform());
    if (!body) continue;
    // A body outside the list gives an index equal to the size, and its mesh is skipped.
    const size_t at = std::find(bodies.begin(), bodies.end(), body) - bodies.begin();
    if (at >= bodies.size()) continue;
    const engine::Transform& source = look->OwnerTransform();
    engine::GameObject* copy = engine::GameObject::Create("Look");
    copy->GetTransform().SetPosition(source.Position());
    copy->GetTransform().SetRotation(source.Rotation());
    copy->GetTransform().SetLocalScale(source.LossyScale());
    // The nodes still stand at the live bodies here, so each copy is attached with the offset it
    // has on the character.
    copy->GetTransform().SetParent(nodes_[at].Get(), true);
    auto* renderer = copy->AddComponent<engine::MeshRenderer>(look->GetShape());
    engine::Material material = look->GetMaterial();
    material.color = GhostColour(material.color);
    material.pattern = engine::Pattern::None;
    renderer->SetMaterial(material);
    renderer->SetCastsShadows(false);
  }
  // Has to follow the attaching above, because it moves the nodes away from the live bodies.
  Show(0);
  for (auto& node : nodes_) node->Owner().SetActive(GhostSetting::Enabled());
  return true;
}

void RunGhost::Show(size_t step) {
  // With 300 recorded steps, step 450 shows index 299.
  shown_ = std::min(step, track_.Steps() - 1);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (!nodes_[i]) continue;
    // Seven floats per body: position x, y, z, then the rotation with w first, as
    // RunRecorder::OnFixedStep writes them.
    const float* p = track_.At(shown_, static_cast<int>(i));
    nodes_[i]->SetPosition({p[0], p[1], p[2]});
    nodes_[i]->SetRotation(engine::Quat(p[3], p[4], p[5], p[6]));
  }
}

void RunGhost::OnUpdate() {
  if (nodes_.empty()) return;
  if (engine::Input::GetKeyDown(ToggleKey)) {
    GhostSetting::SetEnabled(!GhostSetting::Enabled());
    for (auto& node : nodes_)
      if (node) node->Owner().SetActive(GhostSetting::Enabled());
  }
  // steps_ goes on counting while the ghost is switched off, so it comes back level with the run.
  if (GhostSetting::Enabled()) Show(steps_);
}

void RunGhost::OnDestroy() {
  // The nodes were created without a parent, so they have to be destroyed one by one.
  for (auto& node : nodes_)
    if (node) engine::GameObject::Destroy(&node->Owner());
}
