/*
 * Turns the gimmick entries of a layout into components in two stages. A factory first reads the
 * fields of one entry and returns a recipe; the recipe then runs for each instance and adds the
 * component to its owner. References to other objects are kept as paths in the first stage and
 * looked up through LayoutRefs in the second. Registration at the end ties each factory to the
 * type name a layout uses.
 */
#include "ingame/gimmicks/GimmickComponents.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayoutContext.h"
#include "engine/scene/LayoutFields.h"
#include "engine/scene/LayoutReader.h"
#include "engine/scene/LayoutRefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "ingame/gimmicks/BurstEffect.h"
#include "ingame/gimmicks/CarGenerate.h"
#include "ingame/gimmicks/CarItem.h"
#include "ingame/gimmicks/CreativeManager.h"
#include "ingame/gimmicks/EscalatorPro.h"
#include "ingame/gimmicks/KillerGimmick.h"
#include "ingame/gimmicks/Rotater.h"
#include "ingame/gimmicks/Stair.h"
#include "ingame/gimmicks/Swing.h"

namespace {

using engine::ComponentRecipe;
using engine::GameObject;
using engine::LayoutFields;
using engine::LayoutRefs;

constexpr float MaxDistance = engine::LayoutReader::MaxDistance;  // m
// A hundred full turns per second, in either direction.
constexpr float MaxTurnRate = 36000;                              // degrees per second

// A gimmick made from a prototype that holds the fields read from the file (a copy of it is
// added to every instance), with its source set and its object references resolved by
// `connect` when the instance is built.
template <class T>
ComponentRecipe Recipe(const LayoutFields& f, std::shared_ptr<T> prototype,
                       std::function<void(T&, LayoutRefs&)> connect = {}) {
  // Set on the prototype so that every copy carries it and Refuse can put it in front of its
  // warning.
  prototype->source = f.Context().Path() + " " + f.Where();
  // The closure shares ownership of the prototype, which therefore lives as long as the recipe can
  // still run. Numbers and flags are separate in each copy, but members held by shared_ptr, such
  // as prefabs, point to the same object in all of them.
  return [prototype, connect](GameObject& owner, LayoutRefs& refs) {
    T* made = owner.AddComponent<T>(*prototype);
    // Calling an empty std::function throws, so gimmicks without references must skip this.
    if (connect) connect(*made, refs);
  };
}

ComponentRecipe Escalator(LayoutFields& f) {
  // The fresh object supplies the defaults: the number and flag reads below pass the member's
  // current value, so a default is changed in the class and not here.
  auto e = std::make_shared<EscalatorPro>();
  if (f.Has("stairPrefab")) e->stairPrefab = f.PrefabAt("stairPrefab");
  e->stairOffsetX = f.Float("stairOffsetX", e->stairOffsetX, -MaxDistance, MaxDistance);
  e->stairOffsetY = f.Float("stairOffsetY", e->stairOffsetY, -MaxDistance, MaxDistance);
  // The authoring counts are raised to 1 when they are 0 or less.
  e->step = std::max(1, f.Int("step", e->step, -1000, 1000));
  e->stepBefore = std::max(1, f.Int("stepBefore", e->stepBefore, -1000, 1000));
  e->stepAfter = std::max(1, f.Int("stepAfter", e->stepAfter, -1000, 1000));
  e->stairSpacing = f.Float("stairSpacing", e->stairSpacing, -MaxDistance, MaxDistance);
  // The range starts at 0 because direction belongs to `reversed`. A negative speed would give a
  // stair's MoveTowards a negative reach and push the stair away from its corner.
  e->speed = f.Float("speed", e->speed, 0, 100);
  e->stopped = f.Bool("stopped", e->stopped);
  e->reversed = f.Bool("reversed", e->reversed);
  e->disableCollider = f.Bool("disableCollider", e->disableCollider);
  e->disableMesh = f.Bool("disableMesh", e->disableMesh);
  // Any count is read: one that is not eight is the escalator's own complaint, not the file's.
  e->destPoints = f.Vectors("destPoints", MaxDistance, 64);
  return Recipe(f, e);
}

ComponentRecipe StairEntry(LayoutFields& f) {
  auto stair = std::make_shared<Stair>();
  const char* key = "nextDestination";
  // The corner may be written as a name or as a number from 0 to 7. The names must stay in the
  // order of the Destination enum, because the position in this list is cast to it: "ToEndPoint"
  // is at position 2 and becomes corner 2.
  const int corner = f.HoldsText(key)
                         ? f.Choice(key,
                                    {"ToSlopeStartPoint", "ToSlopeEndPoint", "ToEndPoint",
                                     "ToEndPointDown", "ToSlopeEndPointReturn",
                                     "ToSlopeStartPointReturn", "ToStartPointDown", "ToSartPoint"},
                                    0)
                         : f.Int(key, 0, 0, EscalatorPro::CornerCount - 1);
  stair->nextDestination = static_cast<EscalatorPro::Destination>(corner);
  return Recipe(f, stair);
}

ComponentRecipe Spawner(LayoutFields& f) {
  auto spawner = std::make_shared<CarGenerate>();
  spawner->carPrefab = f.Prefabs("carPrefab", 64);
  return Recipe(f, spawner);
}

ComponentRecipe Car(LayoutFields& f) {
  auto car = std::make_shared<CarItem>();
  // A negative value is accepted and pushes the car backwards, since the force is the forward axis
  // times this number.
  car->_speed = f.Float("_speed", car->_speed, -100000, 100000);
  return Recipe(f, car);
}

ComponentRecipe Turner(LayoutFields& f) {
  auto rotater = std::make_shared<Rotater>();
  rotater->speed = f.Float("speed", rotater->speed, -MaxTurnRate, MaxTurnRate);
  return Recipe(f, rotater);
}

ComponentRecipe Swinger(LayoutFields& f) {
  // No field is read: target and duration are constants of the class, so the entry serves only to
  // fill in `source`.
  return Recipe(f, std::make_shared<Swing>());
}

ComponentRecipe Killer(LayoutFields& f) {
  // Only the path is held here; the object it names is looked up again for each instance.
  const engine::ObjectRef effect = f.Path("_effect", false);
  // The type is given explicitly because a lambda is not a std::function, so the compiler could
  // not deduce T from the last argument.
  return Recipe<KillerGimmick>(
      f, std::make_shared<KillerGimmick>(),
      [effect](KillerGimmick& made, LayoutRefs& refs) { made._effect.Reset(refs.Find(effect)); });
}

ComponentRecipe Burst(LayoutFields& f) {
  auto burst = std::make_shared<BurstEffect>();
  burst->seconds = f.Float("seconds", burst->seconds, 0, 60);
  burst->distance = f.Float("distance", burst->distance, 0, 1000);
  return Recipe(f, burst);
}

// Does not use Recipe, which copies a prototype and sets its `source`: this class is a
// SceneSingleton, not a GimmickBehaviour. The component is made directly on the owner and filled
// from the captured values.
ComponentRecipe Creative(LayoutFields& f) {
  const engine::ObjectRef canvas = f.Path("_canvas", false);
  const engine::ObjectRef hand = f.Path("_hand", false);
  const engine::ObjectRef green = f.Path("_greenPencil", false);
  const engine::ObjectRef yellow = f.Path("_yellowPencil", false);
  const engine::ObjectRef point = f.Path("_touchPoint", false);
  // The names follow the order of TouchUI, so position 2 becomes GreenPencil. The default 0 is
  // None, which shows no marker.
  const auto style = static_cast<CreativeManager::TouchUI>(
      f.Choice("_touchUI", {"None", "Hand", "GreenPencil", "YellowPencil"}, 0));
  // Kept across loads only as a root object, which a layout's objects never are.
  const bool keep = f.Bool("IsDontDestroy", true);
  // Captured by copy, because the recipe runs after this function has returned and its locals are
  // gone.
  return [=](GameObject& owner, LayoutRefs& refs) {
    auto* made = owner.AddComponent<CreativeManager>();
    made->SetDontDestroy(keep);
    // The typed lookup is made only for a path that was written; without one the reference stays
    // empty, which OnStart accepts.
    if (canvas.IsSet()) made->_canvas.Reset(refs.Get<engine::Canvas>(canvas, "Canvas"));
    made->_hand.Reset(refs.Find(hand));
    made->_greenPencil.Reset(refs.Find(green));
    made->_yellowPencil.Reset(refs.Find(yellow));
    if (point.IsSet()) made->_touchPoint.Reset(refs.Get<engine::UiRect>(point, "UiRect"));
    // OnStart compares this with each marker's style, so it has to be in place before the
    // component starts.
    made->_touchUI = style;
  };
}

}  // namespace

// The strings are what layouts refer to, so changing one breaks the layouts that use it, while the
// factory functions can be renamed freely.
void RegisterGimmickComponents(engine::ComponentRegistry& registry) {
  registry.Register("EscalatorPro", Escalator);
  registry.Register("Stair", StairEntry);
  registry.Register("CarGenerate", Spawner);
  registry.Register("CarItem", Car);
  registry.Register("Rotater", Turner);
  registry.Register("Swing", Swinger);
  registry.Register("KillerGimmick", Killer);
  registry.Register("BurstEffect", Burst);
  registry.Register("CreativeManager", Creative);
}
