// Contact rules of the body parts and feet, the crash, the goal and the broken-rig guard, on
// the real character.
#include "content/stages/FlipSandbox.h"
#include "player/GameButton.h"
#include "player/PlayerCollisionCheck.h"
#include "player/PlayerFoot.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

// Runs the real character on the sandbox stage and feeds its parts contacts by hand. The three
// tagged probes get no collider or body here, so they act only through Touch, and each test
// decides which part meets which tag and in what order.
class PlayerContactTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    p = Sandbox();
    model = Start(p);
    Frame();  // the contact scripts start and find their controller
    killer = Tagged("Killer");
    goal = Tagged("Goal");
    clearPad = Tagged("Clear");
  }
  static engine::GameObject* Tagged(const char* tag) {
    engine::GameObject* o = engine::GameObject::Create(std::string("Probe") + tag);
    o->SetTag(tag);
    return o;
  }
  engine::GameObject* Part(const char* name) {
    // The name must exist under the character, as the result is dereferenced at once.
    return &p->OwnerTransform().FindChild(name)->Owner();
  }
  // Tells the part's scripts that it began touching `other`, as the physics world does.
  void Touch(engine::GameObject* part, engine::GameObject* other) {
    engine::Contact contact;
    contact.other = other;
    // Each behaviour on the part is called directly, so what a contact script sets itself can be
    // checked without a frame. What the player copies in its own step still needs one.
    for (engine::Behaviour* b : part->GetComponents<engine::Behaviour>())
      b->OnContactBegin(contact);
  }
  int Thuds() const {
    int n = 0;
    // An object whose destruction is requested may still be listed, so only active ones not marked
    // for removal count.
    for (engine::GameObject* o : engine::Runtime::Get().Objects())
      if (o->Name() == "Thud" && o->ActiveSelf() && !o->IsDestroyRequested()) ++n;
    return n;
  }

  PlayerViewModel* p = nullptr;
  std::shared_ptr<PlayerModel> model;
  engine::GameObject *killer = nullptr, *goal = nullptr, *clearPad = nullptr;
};

// The shins go first: once the thigh has crashed the run, the flags are set and could no longer
// show that a shin touch changes nothing.
TEST_F(PlayerContactTest, ShinsMayTouchKillersButOtherPartsCrashAndSetLand) {
  Touch(Part("shin_L"), killer);
  Touch(Part("shin_R"), killer);
  EXPECT_FALSE(PlayerViewModel::land);
  EXPECT_FALSE(model->IsFinish().Value());
  Touch(Part("thigh_L"), killer);
  EXPECT_TRUE(PlayerViewModel::land);
  EXPECT_TRUE(model->IsFinish().Value());
  EXPECT_TRUE(model->IsStop().Value());
  EXPECT_FALSE(model->IsCheckPose().Value());
  EXPECT_TRUE(p->HasCrashed());
  // A crash leaves each driven joint's recorded spring at strength 5, whatever it was before.
  for (int i = 0; i < PlayerViewModel::DrivenJointCount; ++i)
    EXPECT_EQ(p->Driven(i).record.strength, 5) << i;
}

// The land flag tells the two crashes apart: a foot ends the run as a thigh does but leaves the
// flag false.
TEST_F(PlayerContactTest, AFootOnAKillerShowsTheImpactForASecondAndCrashesWithoutLand) {
  Touch(Part("foot_R"), killer);
  EXPECT_FALSE(PlayerViewModel::land);
  EXPECT_TRUE(model->IsFinish().Value());
  EXPECT_TRUE(p->HasCrashed());
  EXPECT_EQ(Thuds(), 1);
  Touch(Part("foot_L"), killer);  // after the crash: the effect still shows, nothing else changes
  EXPECT_EQ(Thuds(), 2);
  // 1.1 s is 55 steps, just past the second that both effects last.
  Run(1.1f);
  EXPECT_EQ(Thuds(), 0);
}

// Each pad is first touched by the wrong kind of part, then by the right one, so a pass can't come
// from a script that ignores the tag altogether.
TEST_F(PlayerContactTest, ClearIsOnlyForFeetAndGoalOnlyForBodyParts) {
  Touch(Part("torso"), clearPad);
  Touch(Part("foot_L"), goal);
  // The model's clear value follows the static flag only when a frame runs. Without this frame the
  // check on the model would hold even if a wrong touch had counted.
  Frame();
  EXPECT_FALSE(PlayerViewModel::clear);
  EXPECT_FALSE(model->IsClear().Value());
  Touch(Part("foot_L"), clearPad);
  EXPECT_TRUE(PlayerViewModel::clear);
  Frame();
  EXPECT_TRUE(model->IsClear().Value());
  // Lowered by hand so that the last check can pass only through the arm's touch.
  PlayerViewModel::clear = false;
  Touch(Part("arm_R"), goal);
  EXPECT_TRUE(PlayerViewModel::clear);
}

// The model must already be clear when the crash and the direct Finish call arrive; that is what
// keeps its finish value false for both.
TEST_F(PlayerContactTest, AfterTheGoalNeitherACrashNorTheRestFinishesTheRun) {
  Touch(Part("head"), goal);
  Frame();
  ASSERT_TRUE(model->IsClear().Value());
  Touch(Part("torso"), killer);
  EXPECT_TRUE(PlayerViewModel::land) << "the flags are still set";
  EXPECT_FALSE(model->IsFinish().Value());
  p->Finish();
  EXPECT_FALSE(model->IsFinish().Value());
}

TEST_F(PlayerContactTest, AKillerFallingOnTheHeadCrashesThroughRealContacts) {
  engine::GameObject* rock = engine::GameObject::Create("Rock");
  rock->SetTag("Killer");
  // The rock starts 1.5 m above the head and has a second, 50 steps, to fall. No call to Touch is
  // involved, so this also covers the path from collider to contact script.
  rock->GetTransform().SetPosition(p->head->Position() + engine::Vec3{0, 1.5f, 0});
  rock->AddComponent<engine::Rigidbody>()->SetMass(2);
  rock->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3{0.3f});
  Run(1);
  EXPECT_TRUE(model->IsFinish().Value());
  EXPECT_TRUE(p->HasCrashed());
  EXPECT_TRUE(PlayerViewModel::land) << "the head is a body part, not a foot";
}

TEST_F(PlayerContactTest, APulledApartRigCrashesWithALogLine) {
  // Puts the arm 40 m up, far beyond what its joint can span; the guard has two frames to notice.
  Part("arm_L")->GetComponent<engine::Rigidbody>()->MoveTo({0, 40, 0}, engine::Quat{1, 0, 0, 0});
  Frame();
  Frame();
  EXPECT_TRUE(model->IsFinish().Value());
  EXPECT_TRUE(p->HasCrashed());
  // Must stop the test when empty, because back() on an empty vector is undefined.
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.back().find("PlayerViewModel"), std::string::npos) << warnings.back();
}

TEST_F(PlayerContactTest, AfterTheGoalABrokenRigIsNoLongerCheckedOrLogged) {
  Touch(Part("head"), goal);
  Frame();
  ASSERT_TRUE(model->IsClear().Value());
  Part("arm_L")->GetComponent<engine::Rigidbody>()->MoveTo({0, 40, 0}, engine::Quat{1, 0, 0, 0});
  // Cleared after the arm is moved and before the 25 steps run, so only lines logged while the rig
  // is broken count.
  warnings.clear();
  Run(0.5f);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_FALSE(p->HasCrashed());
}

class PlayerStageTest : public PlayerFixture {};

TEST_F(PlayerStageTest, AStageWithoutACharacterUnderPlayerLogsOneLineAndStartsNothing) {
  engine::GameObject* stageRoot = engine::GameObject::Create("EmptyStage");
  // The Player node exists but has no child, so the start finds no character: it returns null and
  // warns once. The five later steps show the warning isn't repeated.
  engine::GameObject::Create("Player", &stageRoot->GetTransform());
  EXPECT_EQ(StartFlipSandboxRun(stageRoot), nullptr);
  EXPECT_EQ(warnings.size(), 1u);
  Run(0.1f);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PlayerStageTest, TheSandboxCarriesTheTaggedPropsAndTheCharacterUnderPlayer) {
  Sandbox();
  for (const char* tag : {"Killer", "Clear", "Goal"})
    EXPECT_NE(engine::GameObject::FindWithTag(tag), nullptr) << tag;
  engine::Transform* player = stage->GetTransform().FindChild("Player");
  ASSERT_NE(player, nullptr);
  // The character has to be the first child of Player.
  EXPECT_NE(player->Child(0)->Owner().GetComponent<PlayerViewModel>(), nullptr);
  for (const char* name :
       {"shin_L", "shin_R", "foot_L", "foot_R", "thigh_L", "hips", "torso", "head"})
    EXPECT_NE(player->FindChild(name), nullptr) << name;
}

TEST(GameButton, RaisesEachSetEventAndSkipsEmptyOnes) {
  GameButton button;
  int down = 0, up = 0;
  // The middle event is unset and must be skipped without stopping the third, so one press raises
  // the count to 2.
  button.onPointerDown = {[&] { ++down; }, nullptr, [&] { ++down; }};
  button.onPointerUp = {[&] { ++up; }};
  button.OnPointer({.kind = engine::PointerEventKind::Down});
  button.OnPointer({.kind = engine::PointerEventKind::Up});
  button.OnPointer({.kind = engine::PointerEventKind::Enter});
  EXPECT_EQ(down, 2);
  EXPECT_EQ(up, 1);
  // Enter is accepted although it raised neither count above.
  EXPECT_TRUE(button.AcceptsPointer(engine::PointerEventKind::Enter));
  EXPECT_FALSE(button.AcceptsPointer(engine::PointerEventKind::Drag));
}

}  // namespace
}  // namespace player_test
