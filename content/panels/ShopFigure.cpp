#include "content/panels/ShopFigure.h"

#include "content/character/Character.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureCamera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiSprite.h"
#include "player/Flips.h"
#include "player/PlayerViewModel.h"
#include "rewards/shop/WornOutfit.h"

namespace panels {

namespace {

// Far below every stage and menu, so that no scene camera sees it.
constexpr engine::Vec3 FigureSpot{0, -400, 0};
constexpr float TurnSeconds = 6;
constexpr float FigureGlow = 0.5f;  // share of each colour shown unlit

// Takes the figure and its camera away with the panel.
class FigureOwner : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> figure;
  const char* TypeName() const override { return "FigureOwner"; }

 protected:
  void OnDestroy() override {
    if (figure) engine::GameObject::Destroy(figure.Get());
  }
};

}  // namespace

ShopFigure BuildShopFigure(engine::GameObject* panel, engine::UiImage* image,
                           engine::GameObject* fallback) {
  engine::GameObject* root = engine::GameObject::Create("ShopFigure");
  root->GetTransform().SetPosition(FigureSpot);
  engine::GameObject* turntable = engine::GameObject::Create("Turntable", &root->GetTransform());
  engine::GameObject* character = BuildCharacter(&turntable->GetTransform(), JumpStyle::Backflip);
  // A figure, not a player: no body moves and no input drives it.
  for (auto* body : character->GetComponentsInChildren<engine::Rigidbody>(true))
    body->SetKinematic(true);
  // Lit the same from every side while it turns, whatever the menu's sun.
  for (auto* look : character->GetComponentsInChildren<engine::MeshRenderer>(true))
    look->GetMaterial().emission = FigureGlow;
  if (auto* player = character->GetComponent<PlayerViewModel>()) player->SetEnabled(false);
  if (auto* flips = character->GetComponent<Flips>()) flips->SetEnabled(false);
  engine::TransformTweens::RotateBy(&turntable->GetTransform(), engine::Axis::Up, 360, TurnSeconds)
      .SetEasing(engine::Easing::Linear)
      .SetLoops(engine::Tween::Forever)
      .SetUnscaled();

  engine::GameObject* eye = engine::GameObject::Create("Eye", &root->GetTransform());
  eye->GetTransform().SetLocalPosition({0, 0.95f, 4.2f});
  eye->GetTransform().SetLocalEulerAngles({0, 180, 0});
  auto* camera = eye->AddComponent<engine::TextureCamera>();
  camera->subject = &turntable->GetTransform();
  camera->size = {256, 288};
  engine::Ref<engine::UiImage> shown(image);
  engine::Ref<engine::GameObject> drawn(fallback);
  camera->onFrame = [shown, drawn](const engine::Image& picture) {
    if (!shown || picture.Width() == 0) return;
    shown->sprite = engine::UiSprite::FromImage(picture);
    shown->color = engine::Color(1, 1, 1, 1);
    if (drawn) drawn->SetActive(false);
  };
  panel->AddComponent<FigureOwner>()->figure = root;
  engine::Ref<WornOutfit> outfit(character->GetComponent<WornOutfit>());
  return {[outfit] {
    if (outfit) outfit->Apply();
  }};
}

}  // namespace panels
