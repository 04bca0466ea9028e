// The store inside a running frame loop: prefab recipes building real object trees, and
// asynchronous loads answered by the frame after the one that asked.
#include <gtest/gtest.h>

#include "engine/assets/AssetRequestSystem.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using engine::GameObject;
using engine::Transform;

constexpr double FrameTime = 1.0 / 60.0;  // seconds

// Asks for a text on its first update and notes the frame on which the answer is there.
class Requester : public engine::Behaviour {
 public:
  explicit Requester(engine::ResourceStore& store) : store_(store) {}
  void OnUpdate() override {
    ++frame;
    if (!request) {
      request = store_.LoadAsync<engine::TextAsset>("Texts/Missing");
      EXPECT_FALSE(request->IsDone());
    } else if (request->IsDone() && doneOnFrame == 0) {
      doneOnFrame = frame;
    }
  }
  std::shared_ptr<engine::LoadRequest<engine::TextAsset>> request;
  int frame = 0;
  int doneOnFrame = 0;

 private:
  engine::ResourceStore& store_;
};

TEST(AssetRuntimeTest, APrefabRecipeBuildsItsTreeUnderTheGivenParent) {
  engine::Runtime runtime;
  engine::ResourceStore store;
  store.RegisterPrefab("UI/MainPanel", [](Transform* parent) {
    GameObject* root = GameObject::Create("MainPanel", parent);
    GameObject::Create("PlayButton", &root->GetTransform());
    return root;
  });
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel =
      store.Load<engine::Prefab>("UI/MainPanel")->Instantiate(&canvas->GetTransform());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetTransform().Parent(), &canvas->GetTransform());
  ASSERT_EQ(panel->GetTransform().ChildCount(), 1);
  EXPECT_EQ(GameObject::FindByName("PlayButton"), &panel->GetTransform().Child(0)->Owner());
}

TEST(AssetRuntimeTest, AnAsyncLoadAskedDuringAFrameIsDoneOnTheNextFrame) {
  engine::Runtime runtime;
  engine::ResourceStore store;
  engine::AssetRequestSystem requests(store);
  runtime.AddSystem(&requests);
  auto* requester = GameObject::Create("Requester")->AddComponent<Requester>(store);
  for (int i = 0; i < 4; ++i) runtime.Frame(FrameTime);
  ASSERT_NE(requester->request, nullptr);
  EXPECT_EQ(requester->doneOnFrame, 2);
  EXPECT_EQ(requester->request->Result(), nullptr);  // a missing path completes with null
  runtime.RemoveSystem(&requests);
}

}  // namespace
