/*
 * Steers a figure's look through one stored point, targetPos. OnStart seeds it, OnUpdate refreshes
 * it from the head, and OnLookPass only hands it on, so the figure keeps the last known point when
 * there is no head to follow.
 */
#include "ingame/LookAtController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "player/PlayerViewModel.h"

void LookAtController::OnStart() {
  animator.Reset(Owner().GetComponent<engine::FigureAnimator>());
  if (!animator)
    engine::Log::Warning("LookAtController on " + Owner().Name() +
                         ": no FigureAnimator on the object; the figure stays at rest");
  if (engine::Camera* camera = engine::GameObject::FindComponent<engine::Camera>())
    targetPos = camera->OwnerTransform().Position();
  engine::GameObject* player = engine::GameObject::FindByName("Player");
  PlayerViewModel* character = player ? player->GetComponentInChildren<PlayerViewModel>() : nullptr;
  // A missing "Player", or no character below it, ends here as an empty target.
  _target.Reset(character ? character->head.Get() : nullptr);
  if (!_target)
    engine::Log::Warning("LookAtController on " + Owner().Name() +
                         ": no player's head under \"Player\"; the figure looks at the camera");
}

void LookAtController::OnUpdate() {
  if (engine::Transform* head = _target.Get()) targetPos = head->Position();
}

void LookAtController::OnLookPass(engine::FigureAnimator& figure) {
  // Ignores passes of other animators; with no animator found, none can match.
  if (&figure != animator.Get()) return;
  figure.SetLookWeights(Look);
  figure.SetLookPosition(targetPos);
}
