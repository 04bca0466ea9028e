/*
 * Checks Subject, which passes values on as they come and stores none, and the Where and Select
 * operators built on its streams. Operators form a chain that subscribes to the source when
 * Subscribe is called, so disposing the result takes the chain off the source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/Subject.h"

namespace engine {
namespace {

TEST(Subject, TellsSubscribersInOrderAndNeverReplays) {
  Subject<int> subject;
  // Sent before anyone subscribes, so it is lost; a ReactiveProperty would have replayed it.
  subject.OnNext(1);
  std::vector<std::string> log;
  subject.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
  subject.AsObservable().Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  subject.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
  EXPECT_EQ(subject.SubscriberCount(), 2u);
}

TEST(Subject, UnitStreamAcceptsCallbacksWithoutArguments) {
  Subject<Unit> clicks;
  int n = 0;
  Observable<Unit> stream = clicks.AsObservable();
  Disposable token = stream.Subscribe([&] { ++n; });
  clicks.OnNext();
  clicks.OnNext();
  token.Dispose();
  clicks.OnNext();
  EXPECT_EQ(n, 2);
}

TEST(Subject, ViewOutlivingItsSubjectGivesEmptySubscriptions) {
  Observable<Unit> view;
  Disposable early;
  int n = 0;
  {
    Subject<Unit> clicks;
    view = clicks.AsObservable();
    early = view.Subscribe([&] { ++n; });
    clicks.OnNext();
  }
  // The subject has gone, so there is nothing to unhook and the call must simply return.
  early.Dispose();
  EXPECT_TRUE(view.Subscribe([&] { ++n; }).IsDisposed());
  EXPECT_EQ(n, 1);
}

TEST(Operators, WhereAndSelectChainWithoutTouchingTheSource) {
  Subject<int> numbers;
  std::vector<std::string> out;
  std::vector<int> all;
  // Of 1 to 4, Where passes 2 and 4, and Select turns them into "#20" and "#40". The plain
  // subscriber still gets the four numbers unchanged.
  numbers.Where([](int v) { return v % 2 == 0; })
      .Select([](int v) { return "#" + std::to_string(v * 10); })
      .Subscribe([&](const std::string& s) { out.push_back(s); });
  numbers.Subscribe([&](int v) { all.push_back(v); });
  for (int v : {1, 2, 3, 4}) numbers.OnNext(v);
  EXPECT_EQ(out, (std::vector<std::string>{"#20", "#40"}));
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Operators, DisposingAFilteredSubscriptionRemovesItFromTheSource) {
  Subject<int> numbers;
  int n = 0;
  Disposable token = numbers.Where([](int) { return true; }).Subscribe([&] { ++n; });
  // The filter itself adds no extra subscriber to the source.
  EXPECT_EQ(numbers.SubscriberCount(), 1u);
  token.Dispose();
  EXPECT_EQ(numbers.SubscriberCount(), 0u);
  numbers.OnNext(1);
  EXPECT_EQ(n, 0);
}

TEST(Operators, EmptyObservableNeverEmits) {
  Observable<int> nothing;
  bool told = false;
  // A default-made stream has no source; filtering it must also give a subscription that is
  // already disposed.
  EXPECT_TRUE(nothing.Where([](int) { return true; }).Subscribe([&] { told = true; }).IsDisposed());
  EXPECT_FALSE(told);
}

}  // namespace
}  // namespace engine
