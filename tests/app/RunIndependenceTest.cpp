// A stage run depends only on its input and seed: played fresh, and again after other runs
// (other timings of its stage, another stage) in the same process, it ends with the same score
// and the same final pose, bit for bit. Replays, the ghost, "show me", the stage bot and the
// stage tools all play many runs in one process.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/StageTrial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

// A run's end: its score, and every body part's position and rotation on the last frame.
struct RunEnd {
  float score = 0;
  std::vector<float> pose;
};

RunEnd Play(const FlipTiming& timing, int order) {
  RunEnd end;
  StageTrialSettings settings;
  settings.stageOrder = order;
  settings.onFrame = [&end](uint64_t) {
    end.pose.clear();
    const engine::GameObject* player = engine::GameObject::FindByName("Player");
    if (!player) return;
    std::vector<const engine::Transform*> open{&player->GetTransform()};
    while (!open.empty()) {
      const engine::Transform* t = open.back();
      open.pop_back();
      for (int i = 0; i < t->ChildCount(); ++i) open.push_back(t->Child(i));
      const engine::Vec3 p = t->Position();
      const engine::Quat q = t->Rotation();
      end.pose.insert(end.pose.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
  };
  end.score = RunStageTrial(timing, settings).score;
  return end;
}

// Bitwise, so a difference in the last bit counts.
bool Same(const RunEnd& a, const RunEnd& b) {
  return a.pose.size() == b.pose.size() && std::memcmp(&a.score, &b.score, sizeof a.score) == 0 &&
         std::memcmp(a.pose.data(), b.pose.data(), a.pose.size() * sizeof(float)) == 0;
}

FlipTiming Committed(const std::string& stage) {
  std::ifstream in(std::filesystem::path(QUORBELIN_REPLAYS_DIR) / (stage + ".txt"));
  std::stringstream text;
  text << in.rdbuf();
  const std::optional<FlipTiming> timing = FlipTiming::FromScript(text.str());
  EXPECT_TRUE(timing) << stage;
  return timing.value_or(FlipTiming{});
}

// The park bench (order 5, a landing on props) and the crosswalk (order 7, cars from the
// random source), each with its committed clearing run; before each repeat, a run with the
// tuck and open-up 30 ms either way, and the first stage's shipped backflip.
TEST(RunIndependence, ARunEndsTheSameFreshAndAfterOtherRuns) {
  engine::Log::SetConsoleEnabled(false);
  for (const auto& [stage, order] : {std::pair{"ParkBench", 5}, std::pair{"Crosswalk", 7}}) {
    SCOPED_TRACE(stage);
    const FlipTiming run = Committed(stage);
    const RunEnd fresh = Play(run, order);
    ASSERT_FALSE(fresh.pose.empty());
    FlipTiming early = run, late = run;
    early.tuckAt -= 0.03, early.openAt -= 0.03;
    late.tuckAt += 0.03, late.openAt += 0.03;
    for (const auto& [before, beforeOrder] :
         {std::pair{early, order}, std::pair{late, order}, std::pair{FlipTiming{}, 0}}) {
      Play(before, beforeOrder);
      const RunEnd again = Play(run, order);
      EXPECT_TRUE(Same(fresh, again))
          << "after order " << beforeOrder << " tucked at " << before.tuckAt << ": score "
          << again.score << ", fresh " << fresh.score;
    }
  }
  engine::Log::SetConsoleEnabled(true);
}

}  // namespace
