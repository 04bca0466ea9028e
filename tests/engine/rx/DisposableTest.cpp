/*
 * Checks when a subscription's clean-up action runs: on an explicit Dispose, when the GameObject
 * it is tied to is freed, or through a group. Copies of a Disposable share one state, so whichever
 * trigger comes first ends it and later ones do nothing. Objects are freed at the end of a frame,
 * so the tests call Destroy, run a frame and then look.
 */
#include "engine/rx/Disposable.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "tests/engine/rx/RxFixture.h"

namespace engine {
namespace {

using DisposableTest = RxFixture;

TEST_F(DisposableTest, ActionRunsOnceAndCopiesShareIt) {
  int runs = 0;
  Disposable a([&] { ++runs; });
  Disposable b = a;
  EXPECT_FALSE(b.IsDisposed());
  b.Dispose();
  a.Dispose();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(a.IsDisposed());
  // A default-made handle has nothing to run and counts as disposed from the start.
  EXPECT_TRUE(Disposable().IsDisposed());
}

TEST_F(DisposableTest, SubscriptionTiedToAnObjectEndsWhenTheObjectIsFreed) {
  ReactiveProperty<int> score(0);
  GameObject* view = GameObject::Create("View");
  std::vector<int> seen;
  Disposable token = score.SubscribeChanges([&](int v) { seen.push_back(v); }).AddTo(view);
  score.SetValue(1);
  GameObject::Destroy(view);
  score.SetValue(2);  // the object lives until the end of the frame
  EXPECT_FALSE(token.IsDisposed());
  Frames(1);
  EXPECT_TRUE(token.IsDisposed());
  score.SetValue(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(score.SubscriberCount(), 0u);
}

TEST_F(DisposableTest, DestroyingAParentEndsSubscriptionsTiedToItsChildren) {
  ReactiveProperty<bool> flag(false);
  GameObject* parent = GameObject::Create("Panel");
  GameObject* child = GameObject::Create("Label", &parent->GetTransform());
  flag.SubscribeChanges([] {}).AddTo(child);
  GameObject::Destroy(parent);
  Frames(1);
  EXPECT_EQ(flag.SubscriberCount(), 0u);
}

TEST_F(DisposableTest, DisposingEarlyUnhooksItFromTheObject) {
  int runs = 0;
  GameObject* owner = GameObject::Create();
  Disposable token = Disposable([&] { ++runs; }).AddTo(owner);
  token.Dispose();
  EXPECT_EQ(runs, 1);
  GameObject::Destroy(owner);
  Frames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(DisposableTest, OneSubscriptionTiedToTwoObjectsEndsWithTheFirst) {
  int runs = 0;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  // AddTo returns the handle, so one action hangs on both objects. Here b goes first although a
  // was tied first, and freeing a later must not run the action again.
  Disposable([&] { ++runs; }).AddTo(a).AddTo(b);
  GameObject::Destroy(b);
  Frames(1);
  EXPECT_EQ(runs, 1);
  GameObject::Destroy(a);
  Frames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(DisposableTest, CompositeDisposesItsMembersAndLaterAdditionsAtOnce) {
  int runs = 0;
  CompositeDisposable group;
  Disposable([&] { ++runs; }).AddTo(group);
  group.Add(Disposable([&] { ++runs; }));
  EXPECT_EQ(group.Count(), 2u);
  group.Dispose();
  EXPECT_EQ(runs, 2);
  // A disposed group stays disposed: the new member runs at once and is not kept, hence the count
  // of 0.
  group.Add(Disposable([&] { ++runs; }));
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(group.Count(), 0u);
}

TEST_F(DisposableTest, CompositeDisposesOnDestructionAndClearKeepsItUsable) {
  int runs = 0;
  {
    CompositeDisposable group;
    group.Add(Disposable([&] { ++runs; }));
    // Clear disposes the members but leaves the group open, so the next one waits for the
    // destructor at the end of the block.
    group.Clear();
    EXPECT_EQ(runs, 1);
    group.Add(Disposable([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
  }
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace engine
