/*
 * Checks how a stored value and a growing list tell their subscribers about changes. Subscribe and
 * the stream view hand over the current value first, while SubscribeChanges and Changes start with
 * the next change; setting an equal value tells nobody. Callbacks run inside SetValue, so the
 * tests also dispose, subscribe and destroy the property from within a callback. Most tests
 * collect the calls in a vector and compare the whole sequence, which checks order and count
 * together.
 */
#include "engine/rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveCollection.h"

namespace engine {
namespace {

enum class Phase { NotStarted, Playing, Clear };

// Two distinct values of each kind a model holds.
template <class T>
struct Values;
template <>
struct Values<bool> {
  static bool A() { return false; }
  static bool B() { return true; }
};
template <>
struct Values<int> {
  static int A() { return 3; }
  static int B() { return -7; }
};
template <>
struct Values<float> {
  static float A() { return 0.5f; }
  static float B() { return 12.25f; }
};
template <>
struct Values<Phase> {
  static Phase A() { return Phase::NotStarted; }
  static Phase B() { return Phase::Playing; }
};

// The bodies of the typed tests are compiled and run once for each type in Kinds, so a new kind
// also needs a Values specialisation whose A and B differ.
template <class T>
class ReactivePropertyKinds : public ::testing::Test {};
using Kinds = ::testing::Types<bool, int, float, Phase>;
TYPED_TEST_SUITE(ReactivePropertyKinds, Kinds);

TYPED_TEST(ReactivePropertyKinds, DeliversCurrentValueThenChangesOnly) {
  using V = Values<TypeParam>;
  ReactiveProperty<TypeParam> prop(V::A());
  std::vector<TypeParam> seen;
  prop.Subscribe([&](TypeParam v) { seen.push_back(v); });
  // The current value must arrive during Subscribe itself, before a single SetValue.
  ASSERT_EQ(seen, std::vector<TypeParam>{V::A()});
  prop.SetValue(V::A());
  prop.SetValue(V::B());
  prop.SetValue(V::B());
  prop.SetValue(V::A());
  // Of the four sets A, B, B, A, the first and third repeat the stored value and are dropped,
  // leaving B and A after the initial value.
  EXPECT_EQ(seen, (std::vector<TypeParam>{V::A(), V::B(), V::A()}));
  EXPECT_EQ(prop.Value(), V::A());
}

TYPED_TEST(ReactivePropertyKinds, SkipFormSeesChangesOnly) {
  using V = Values<TypeParam>;
  ReactiveProperty<TypeParam> prop(V::A());
  std::vector<TypeParam> viaMethod, viaStream;
  prop.SubscribeChanges([&](TypeParam v) { viaMethod.push_back(v); });
  prop.Changes().Subscribe([&](TypeParam v) { viaStream.push_back(v); });
  EXPECT_TRUE(viaMethod.empty());
  prop.SetValue(V::B());
  prop.SetValue(V::B());
  EXPECT_EQ(viaMethod, std::vector<TypeParam>{V::B()});
  EXPECT_EQ(viaStream, std::vector<TypeParam>{V::B()});
}

TEST(ReactiveProperty, NotifiesInsideTheSetterInSubscriptionOrderWithTheNewValueStored) {
  ReactiveProperty<int> prop(0);
  std::vector<std::string> log;
  // Logs the argument and the property's own value: "a4/4" shows that the new value was stored
  // before the callback ran.
  prop.SubscribeChanges(
      [&](int v) { log.push_back("a" + std::to_string(v) + "/" + std::to_string(prop.Value())); });
  prop.SubscribeChanges([&](int v) { log.push_back("b" + std::to_string(v)); });
  prop.AsObservable().Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
  log.push_back("set");
  prop.SetValue(4);
  log.push_back("done");
  // "c0" comes before "set" because the stream view replays the current value on subscribing; the
  // two SubscribeChanges callbacks log nothing until the setter runs.
  EXPECT_EQ(log, (std::vector<std::string>{"c0", "set", "a4/4", "b4", "c4", "done"}));
}

TEST(ReactiveProperty, DisposedSubscriberIsNoLongerTold) {
  ReactiveProperty<int> prop(0);
  int count = 0;
  Disposable token = prop.SubscribeChanges([&] { ++count; });
  prop.SetValue(1);
  token.Dispose();
  token.Dispose();
  prop.SetValue(2);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(token.IsDisposed());
  EXPECT_EQ(prop.SubscriberCount(), 0u);
}

TEST(ReactiveProperty, UnsubscribingDuringNotificationIsSafe) {
  ReactiveProperty<int> prop(0);
  std::vector<std::string> log;
  // Declared ahead of the callbacks, which capture them by reference and use them while a
  // notification is under way.
  Disposable self, later;
  self = prop.SubscribeChanges([&](int v) {
    log.push_back("self" + std::to_string(v));
    self.Dispose();
  });
  prop.SubscribeChanges([&](int v) {
    log.push_back("killer" + std::to_string(v));
    later.Dispose();
  });
  later = prop.SubscribeChanges([&](int v) { log.push_back("later" + std::to_string(v)); });
  prop.SubscribeChanges([&](int v) {
    log.push_back("adder" + std::to_string(v));
    // The v == 1 guard adds one new subscriber; without it the second set would add another.
    if (v == 1) prop.SubscribeChanges([&](int w) { log.push_back("new" + std::to_string(w)); });
  });
  prop.SetValue(1);
  prop.SetValue(2);
  // Round 1: self removes itself, killer disposes later before its turn comes, and adder's new
  // subscriber has to wait for the next change. Round 2: killer, adder and new are left, and
  // disposing later once more does nothing.
  EXPECT_EQ(log,
            (std::vector<std::string>{"self1", "killer1", "adder1", "killer2", "adder2", "new2"}));
}

TEST(ReactiveProperty, SubscriberMayDestroyThePropertyItIsToldBy) {
  auto prop = std::make_unique<ReactiveProperty<bool>>(false);
  std::vector<int> told;
  Disposable first = prop->SubscribeChanges([&] {
    told.push_back(1);
    // This destroys the property while its SetValue is still running, yet the second subscriber
    // must be told, so the round cannot depend on the property object staying alive.
    prop.reset();
  });
  prop->SubscribeChanges([&] { told.push_back(2); });
  prop->SetValue(true);
  EXPECT_EQ(told, (std::vector<int>{1, 2}));
  EXPECT_EQ(prop, nullptr);
  first.Dispose();  // the source is gone: nothing to do
  EXPECT_TRUE(first.IsDisposed());
}

TEST(ReactiveProperty, StreamViewOfAGonePropertyIsEmpty) {
  Observable<int> view;
  {
    ReactiveProperty<int> prop(5);
    view = prop.AsObservable();
  }
  bool told = false;
  // The view held 5 while its property lived; now it replays nothing and hands back a token that
  // is already disposed.
  Disposable token = view.Subscribe([&] { told = true; });
  EXPECT_FALSE(told);
  EXPECT_TRUE(token.IsDisposed());
}

TEST(ReactiveProperty, FilteredSubscriptionSeesMatchingValuesIncludingTheCurrentOne) {
  ReactiveProperty<bool> finished(true);
  int calls = 0;
  finished.Where([](bool v) { return v; }).Subscribe([&] { ++calls; });
  finished.SetValue(false);
  finished.SetValue(true);
  // One call for the true stored at subscription and one for the change back to true; the false
  // between them is filtered out.
  EXPECT_EQ(calls, 2);
}

TEST(ReactiveCollection, NotifiesEachAddedElementAfterStoringIt) {
  ReactiveCollection<int> list;
  // Added before anyone subscribes, so 9 is not reported, but it makes the first count seen 2.
  list.Add(9);
  std::vector<int> seen;
  std::vector<size_t> counts;
  list.SubscribeAdd([&](int v) {
    seen.push_back(v);
    counts.push_back(list.Count());
  });
  std::vector<int> viaStream;
  Disposable token = list.ObserveAdd().Subscribe([&](int v) { viaStream.push_back(v); });
  list.Add(4);
  // Equal elements are each reported, unlike equal values set on a property.
  list.Add(4);
  token.Dispose();
  list.Add(1);
  EXPECT_EQ(seen, (std::vector<int>{4, 4, 1}));
  EXPECT_EQ(counts, (std::vector<size_t>{2, 3, 4}));
  EXPECT_EQ(viaStream, (std::vector<int>{4, 4}));
  EXPECT_EQ(list.Items(), (std::vector<int>{9, 4, 4, 1}));
}

}  // namespace
}  // namespace engine
