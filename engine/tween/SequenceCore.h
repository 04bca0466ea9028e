#pragma once
// A timeline of tweens and calls. Each tween is placed at a start time; the sequence drives
// it with its own clock (the tweens' scaled/unscaled and pause settings are not used) and its
// callbacks run as usual. Items run in the order they were added; when the sequence plays
// back (the odd passes of BackAndForth) they run in reverse. Calls run when the sequence's
// time passes theirs going forward.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
 public:
  // Places `tween` after everything added so far.
  void Append(std::shared_ptr<TweenCore> tween);
  // Places `tween` at the start time of the last appended or joined tween.
  void Join(std::shared_ptr<TweenCore> tween);
  // Places `tween` at `seconds` from the start of the sequence.
  void Insert(double seconds, std::shared_ptr<TweenCore> tween);
  void AppendWait(double seconds);
  void AppendCall(std::function<void()> call);

 protected:
  void Begin() override {}
  void Seek(double time) override;
  void Rewind() override;
  void SeekToEnd() override;

 private:
  struct Item {
    double start;                      // seconds from the start of the sequence
    std::shared_ptr<TweenCore> tween;  // null for a call
    std::function<void()> call;
  };
  void Place(double start, std::shared_ptr<TweenCore> tween);
  bool CallDue(const Item& item, double time) const;

  std::vector<Item> items_;
  double lastStart_ = 0;
  double last_ = -1;  // the time last shown; calls after it are still due
};

}  // namespace engine
