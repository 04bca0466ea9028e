// The pushes of each jump style, measured as velocity changes of free bodies (no gravity, no
// joints, no drag): hips 2 kg, feet 1 kg once the routine lightens them, the head leaning 40
// degrees forward of the feet. With a 0.02 s step the flip push's half-impulses are 12.5 N·s.
#include <cmath>
#include <ostream>

#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

struct Pushes {
  const char* name;
  Style style;
  engine::Vec3 squat;    // hips' velocity change in the squat's step, m/s
  float preFlipForward;  // hips' forward velocity change when the jump starts, m/s
  float flipUp;          // hips' largest upward change in one step of the routine, m/s
  float footForward;     // each foot's forward change, m/s
};

void PrintTo(const Pushes& pushes, std::ostream* out) {
  *out << pushes.name;
}

class JumpImpulseTest : public PlayerFixture, public ::testing::WithParamInterface<Pushes> {};

TEST_P(JumpImpulseTest, EachStylePushesTheHipsAndFeetAsItsTableSays) {
  const Pushes expected = GetParam();
  PlayerViewModel* p = Bare(expected.style);
  const float lean = 40 * engine::DegToRad;  // read as 60 - 40 = 20 by the pre-flip push
  p->head->SetPosition({0, 1.8f * std::cos(lean), 1.8f * std::sin(lean)});
  Start(p);
  Frame();
  engine::Rigidbody& hips = *p->hips_rb;

  engine::Vec3 before = hips.Velocity();
  p->QueueMouseDown();
  Frame();
  const engine::Vec3 squat = hips.Velocity() - before;
  EXPECT_NEAR(squat.z, expected.squat.z, 1e-3f);
  EXPECT_NEAR(squat.y, expected.squat.y, 1e-3f);  // includes 20 N × 0.02 s of standing force

  before = hips.Velocity();
  p->QueueMouseUp();
  Frame();
  EXPECT_NEAR((hips.Velocity() - before).z, expected.preFlipForward, 1e-3f);

  float flipUp = 0, footR = 0, footL = 0;
  for (int i = 0; i < 40; ++i) {
    const engine::Vec3 h = hips.Velocity(), r = p->foot_rb_R->Velocity(),
                       l = p->foot_rb_L->Velocity();
    Frame();
    flipUp = std::max(flipUp, (hips.Velocity() - h).y);
    footR = std::max(footR, (p->foot_rb_R->Velocity() - r).z);
    footL = std::max(footL, (p->foot_rb_L->Velocity() - l).z);
  }
  EXPECT_TRUE(p->CanLand());
  EXPECT_NEAR(flipUp, expected.flipUp, 1e-3f);
  EXPECT_NEAR(footR, expected.footForward, 1e-3f);
  EXPECT_NEAR(footL, expected.footForward, 1e-3f);
}

// Backflip: no squat push; the flip push is 12.5 along the feet-to-hips direction (straight
// up here) plus 12.5 up. Gainer: 400 × 0.02 forward and 300 × 0.02 down at the squat, the
// pre-flip push 20 × 20 × 0.02 backward, then 12.5 up and 75 × 0.02 forward on each foot.
INSTANTIATE_TEST_SUITE_P(
    BothStyles, JumpImpulseTest,
    ::testing::Values(Pushes{"Backflip", Style::Backflip, {0, 0.2f, 0}, 0, 12.5f, 0},
                      Pushes{"Gainer", Style::Gainer, {0, -2.8f, 4}, -4, 6.25f, 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace player_test
