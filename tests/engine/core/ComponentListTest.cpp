/*
 * Compares the runtime's remembered answers with what a fresh search of the scene gives. The
 * longest test leads one scene through a chain of changes and, after each, holds the live lists
 * against Scan, which walks the objects without using those lists. The shorter tests pin single
 * rules: a list already taken keeps its items, movement is not a structural change, and lookups of
 * systems and siblings follow additions and removals. Each test makes its Runtime before its
 * objects, because Scan and the lists read the objects from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/core/CachedComponents.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

struct Marker : CopyableComponent<Marker> {};
struct Special : CopyableComponent<Special, Marker> {};  // a Marker too
struct Other : CopyableComponent<Other> {};

// The answer Live<T> must give, found the slow way: every object in creation order that is
// active and not being destroyed, and on it each enabled component of type T.
template <class T>
std::vector<T*> Scan() {
  std::vector<T*> out;
  for (GameObject* o : Runtime::Get().Objects()) {
    // The hierarchy state is asked for because an object whose own flag is set still drops out
    // when a parent is inactive.
    if (o->IsDestroyRequested() || !o->ActiveInHierarchy()) continue;
    for (T* c : o->GetComponents<T>())
      if (c->IsActiveAndEnabled()) out.push_back(c);
  }
  return out;
}

TEST(ComponentList, LiveListsAgreeWithAFullScanAfterEveryKindOfChange) {
  Runtime rt;
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", &root->GetTransform());
  GameObject* b = GameObject::Create("b", &root->GetTransform());
  GameObject* lone = GameObject::Create("lone");
  Marker* ma = a->AddComponent<Marker>();
  b->AddComponent<Special>();
  lone->AddComponent<Other>();
  Marker* ml = lone->AddComponent<Marker>();

  // The changes run in this order on one scene, so each starts from what the earlier ones left.
  // The frame end comes last because it carries out the two destructions requested just before it.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"a component disabled", [&] { ma->SetEnabled(false); }},
      {"enabled again", [&] { ma->SetEnabled(true); }},
      {"a parent deactivated", [&] { root->SetActive(false); }},
      {"activated again", [&] { root->SetActive(true); }},
      {"reparented under an inactive object",
       [&] {
         // Deactivating b first means that lone, still active itself, must leave the list through
         // its new parent alone. The next change brings both back.
         b->SetActive(false);
         lone->GetTransform().SetParent(&b->GetTransform());
       }},
      {"the parent activated", [&] { b->SetActive(true); }},
      {"a component added to an old object", [&] { root->AddComponent<Special>(); }},
      {"a new object", [&] { GameObject::Create("late")->AddComponent<Marker>(); }},
      {"siblings reordered", [&] { a->GetTransform().SetAsLastSibling(); }},
      {"a component's destruction requested", [&] { GameObject::Destroy(ml); }},
      {"an object's destruction requested", [&] { GameObject::Destroy(a); }},
      {"the frame ends", [&] { rt.Frame(0.001); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    // Comparing vectors checks the order as well as the members. A Special belongs in this list
    // and in the next one.
    EXPECT_EQ(rt.Live<Marker>().Items(), Scan<Marker>());
    EXPECT_EQ(rt.Live<Special>().Items(), Scan<Special>());
    EXPECT_EQ(rt.Live<Other>().Items(), Scan<Other>());
  }
}

TEST(ComponentList, ASnapshotInHandKeepsItsItemsWhileTheSceneChanges) {
  Runtime rt;
  Marker* first = GameObject::Create("first")->AddComponent<Marker>();
  const ComponentList<Marker> before = rt.Live<Marker>();
  Marker* second = GameObject::Create("second")->AddComponent<Marker>();
  EXPECT_EQ(before.Items(), (std::vector<Marker*>{first}));
  EXPECT_EQ(rt.Live<Marker>().Items(), (std::vector<Marker*>{first, second}));
}

// Moves its object every frame, as a game does; none of that is a structural change.
class Mover : public Behaviour {
 protected:
  void OnUpdate() override { OwnerTransform().Translate({0.1f, 0, 0}); }
  void OnFixedStep() override { OwnerTransform().Rotate({0, 1, 0}, 2); }
};

TEST(ComponentList, FramesThatOnlyMoveThingsLeaveTheStructureVersionAlone) {
  Runtime rt;
  GameObject* parent = GameObject::Create("parent");
  GameObject::Create("child", &parent->GetTransform())->AddComponent<Mover>();
  parent->AddComponent<Mover>();
  // The version is read after this frame, so that whatever starting the behaviours does to it is
  // not counted. Frames of 0.02 s are as long as a fixed step, so both the update and the fixed
  // step move things in the loop.
  rt.Frame(0.02);  // starts them
  const uint64_t version = rt.StructureVersion();
  for (int i = 0; i < 10; ++i) rt.Frame(0.02);
  EXPECT_EQ(rt.StructureVersion(), version);
}

struct Ticker : EngineSystem {};
struct Other2 : EngineSystem {};

TEST(ComponentList, GetSystemFollowsSystemsAddedAndRemoved) {
  Runtime rt;
  // Declared after the runtime, so both are destroyed before it, while second is still added.
  Ticker first, second;
  EXPECT_EQ(rt.GetSystem<Ticker>(), nullptr);
  rt.AddSystem(&first);
  rt.AddSystem(&second);
  // Of two systems of one type the one added first is the answer, and the second takes over once
  // the first is removed.
  EXPECT_EQ(rt.GetSystem<Ticker>(), &first);
  EXPECT_EQ(rt.GetSystem<Other2>(), nullptr);
  rt.RemoveSystem(&first);
  EXPECT_EQ(rt.GetSystem<Ticker>(), &second);
}

TEST(ComponentList, ACachedSiblingIsFoundAgainOnceItIsReplaced) {
  Runtime rt;
  GameObject* o = GameObject::Create("o");
  CachedComponent<Marker> cached;
  // Asking before there is a Marker checks that an empty answer is not kept once one is added.
  EXPECT_EQ(cached.Get(*o), nullptr);
  Marker* first = o->AddComponent<Marker>();
  EXPECT_EQ(cached.Get(*o), first);
  GameObject::Destroy(first);
  EXPECT_EQ(cached.Get(*o), nullptr) << "a component being destroyed is not found";
  rt.Frame(0.001);
  Marker* second = o->AddComponent<Marker>();
  EXPECT_EQ(cached.Get(*o), second);
}

// An interface some components implement, as a behaviour calls its siblings of a kind.
struct Pass {
  virtual ~Pass() = default;
};
// Pass is a second base, so a Pass pointer may hold another address than the PassMarker pointer to
// the same component. The expected lists below convert first and second for that reason.
struct PassMarker : CopyableComponent<PassMarker, Marker>, Pass {};

TEST(ComponentList, CachedSiblingsOfAnInterfaceFollowAddsAndDestroys) {
  Runtime rt;
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Marker>();  // not a Pass
  auto* first = o->AddComponent<PassMarker>();
  CachedComponents<Pass> passes;
  EXPECT_EQ(passes.Get(*o), (std::vector<Pass*>{first}));
  auto* second = o->AddComponent<PassMarker>();
  EXPECT_EQ(passes.Get(*o), (std::vector<Pass*>{first, second}));
  // No frame runs after this, so the request alone must take the component out of the cached list.
  GameObject::Destroy(first);
  EXPECT_EQ(passes.Get(*o), (std::vector<Pass*>{second}));
}

}  // namespace
}  // namespace engine::test
