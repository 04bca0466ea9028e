#pragma once
// The script on the character's main object (the first child of the object named "Player"):
// the active-ragdoll rig, its jump, flip, scoring and landing, and its one-button input.
//
// Rig: nine hinge joints carry a spring whose target angle is eased each physics step toward a
// goal angle set by the current pose (MoveJoints). The physics step (OnFixedStep) runs, in this
// order: queued press then release, goal flag, jump start, forced spin or standing force and
// airtime score, rest detection, pending landing, easing, flip counting. The jump itself is a
// routine (Jump) of three timed steps. The main object carries no body: its right and forward
// axes are the character's facing for the whole run.
//
// Invariants: spring dampers stay 0 for the whole run; `jumping` never returns to false in a
// run; the class-wide flags land, clear and freeplay are reset by Init.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/VM.h"
#include "player/FlightRecord.h"
#include "player/Flips.h"
#include "player/PlayerModel.h"
#include "player/PointerPresses.h"
#include "player/RunVerdict.h"

class PlayerViewModel : public Shared::MVVM::VM<PlayerModel> {
 public:
  PlayerViewModel() = default;

  // Scene references, assigned where the character is built.
  engine::Ref<engine::Rigidbody> hips_rb;    // standing force, spin and jump impulses
  engine::Ref<engine::Rigidbody> foot_rb_R;  // masses switched during the jump
  engine::Ref<engine::Rigidbody> foot_rb_L;
  engine::Ref<engine::Transform> head;               // flip count and pose check read its placement
  engine::Ref<engine::HingeJoint> hip;               // waist: torso to hips
  engine::Ref<engine::HingeJoint> upLeg_R, upLeg_L;  // thighs
  engine::Ref<engine::HingeJoint> downLeg_R, downLeg_L;  // knees
  engine::Ref<engine::HingeJoint> foot_R,
      foot_L;  // ankles; their objects are the feet read by the pose check
  engine::Ref<engine::HingeJoint> shoulder_R, shoulder_L;
  // The phone and tie accessories, shown by Init from the model's costume switches.
  void SetAccessories(engine::GameObject* phone, engine::GameObject* tie);

  // Rig values.
  float iphoneTime = 0.75f;  // scale of every easing step
  float jumpForce = 1300;    // N (times the step: impulses in N·s); Init sets 1250
  Flips* flipScript = nullptr;

  // Class-wide run flags, shared with the contact scripts of the body parts; Init resets them.
  static inline bool land = false;      // a body part touched a killer: landing pending
  static inline bool clear = false;     // the goal was reached
  static inline bool freeplay = false;  // a failed pose check ended flip counting

  // Speeds (m/s) and distances (m) beyond which the rig counts as broken: the run then
  // crashes with a log line instead of flying off. Checked only while the run is on.
  static constexpr float MaxSaneSpeed = 60;
  static constexpr float MaxPartDistance = 2.5f;
  // Every run ends: at the latest this long (s) after the landing (the first touchdown after
  // take-off, or the end of the jump routine for a jump whose feet never left the ground) the
  // run finishes with the pose check on the body as it lies, rested or not.
  static constexpr float LandingSeconds = 6;
  // Feet that touch down after take-off from a counted flip, with the body opened up and the
  // head within this many degrees of straight above them, plant (the Six pose: the landing
  // holds where it lands).
  // The character's make-up sets it where the character is built.
  float plantWithinDegrees = 45;
  // Once the run is over and the hips have rested this long (s), every body of the rig is put
  // to sleep: its driven joints would keep a rested limb trembling by a degree or two, awake.
  // The joints are driven again as soon as something wakes the body.
  static constexpr float SleepAfterRestSeconds = 2;

  void Init(std::shared_ptr<PlayerModel> prop) override;

  // A run played by a script (a demonstration): the devices and the on-screen button are not
  // read; only QueueMouseDown and QueueMouseUp move the character.
  bool playsScript = false;
  // This frame's press and release that reached the character from its devices (pointer or
  // touch, Space, Submit), after the UI's and the pause's filters: what a replay must feed
  // again. Both may hold in one frame. None while playsScript.
  struct InputEdges {
    bool down = false;
    bool up = false;
  };
  InputEdges FrameEdges() const { return frameEdges_; }

  // Poses and input actions.
  void Squat();
  void Tuck();
  void QueueMouseDown() { handleMouseDown = true; }
  void QueueMouseUp() { handleMouseUp = true; }
  // The on-screen button (not read while playsScript).
  void ActionButtonPress();
  void ActionButtonRelease();
  void OnClick();
  void JumpOnclick();
  void JumpOnclickUp();

  // Jump, landing and end of the run.
  engine::Routine Jump();
  void PrepareForLanding();
  void Finish();
  bool IsCheckedPose();
  void CrashLanded();

  // The easing factor of one step: rate (1/s) × step (s) × iphoneTime × 1.2, clamped to 0..1.
  static float EasingFactor(float rate, float stepSeconds, float iphoneTime);
  // The x Euler angle of a world rotation in degrees, folded to (-180, 180].
  static float PitchReading(engine::Quat rotation);
  // Whether head, right foot and left foot readings (degrees) match band A or band B.
  static bool PoseHolds(float h, float r, float l);
  // Degrees between the torso's up axis and world up: near 0 standing, near 90 lying; 0 without
  // a waist joint.
  float TorsoLeanDegrees() const;

  // Read access for the HUD, tools and tests.
  struct DrivenJoint {
    engine::HingeJoint* joint;
    engine::HingeSpring record;  // spring strength N·m/rad, damper, target angle degrees
    float goal;                  // degrees
    float rate;                  // 1/s
  };
  static constexpr int DrivenJointCount = 9;
  // In easing order: hip, upLeg_R, downLeg_R, foot_R, shoulder_R, upLeg_L, downLeg_L, foot_L,
  // shoulder_L.
  DrivenJoint Driven(int index) const;
  bool IsSquatting() const { return squatting; }
  bool IsJumping() const { return jumping; }
  bool IsSpinning() const { return spinning; }
  bool CanJump() const { return canJump; }
  bool CanLand() const { return canLand; }
  bool IsTutorial() const { return tutorial; }
  float SpinSpeed() const { return spinSpeed; }  // rad/s
  int FlipCount() const { return flips; }
  float StopTimer() const { return stopTimer; }  // s
  // The run ended through CrashLanded (a killer contact or a broken rig).
  bool HasCrashed() const { return crashed_; }
  engine::Vec3 FootForward() const { return footForward; }
  // The shape of this run's jump: take-off, touchdown, air time, head clearance, contacts.
  const FlightRecord& Flight() const { return flight_; }
  // The jump has come down: the flight touched down, or the routine ended on the ground.
  bool HasLanded() const;
  // The air press came in this run (the tuck).
  bool HasTucked() const { return tucked_; }
  // How the run went; Running until it has finished or crashed.
  RunVerdict Verdict() const;

  const char* TypeName() const override { return "PlayerViewModel"; }

 protected:
  void OnFixedStep() override;
  void OnUpdate() override;

 private:
  struct JointSlot {
    engine::Ref<engine::HingeJoint> PlayerViewModel::*joint;
    engine::HingeSpring PlayerViewModel::*record;
    float PlayerViewModel::*goal;
    float PlayerViewModel::*rate;
  };
  static const JointSlot Slots[DrivenJointCount];

  // A press (squat on the ground, tuck in the air) and a release (jump, open up).
  void Press();
  void Release();
  void MoveJoints();
  void SetSprings();
  bool RigIsAsleep() const;
  void RestAfterTheRun();
  void One();
  void Two();
  void Three();
  void Four();
  void Five();
  void Six();
  void Seven();
  void HitGround();
  void CheckForFlip();
  // The run has neither finished nor reached the goal: it still scores, and flips count.
  bool RunIsOn() const;
  void PreFlipSpecifics();
  void FlipSpecifics();
  void NowYouCanJump() { canJump = true; }
  void SetLegGoals(float thighs, float knees, float ankles, float shoulders);
  void SetFootMasses(float kilograms);
  engine::Vec3 FeetMidpoint() const;
  bool RigIsSane(const char** reason) const;
  bool IsPart(const engine::Rigidbody* body) const;
  float TakeOffSurface() const;
  void RecordFlight();

  // Spring records, goals (degrees) and easing rates (1/s) of the nine driven joints.
  engine::HingeSpring JS_hip{}, JS_ulr{}, JS_dlr{}, JS_fr{}, JS_sr{}, JS_ull{}, JS_dll{}, JS_fl{},
      JS_sl{};
  float ht = 0, ulr = 0, dlr = 0, fr = 0, sr = 0, ull = 0, dll = 0, fl = 0, sl = 0;
  float hipRate = 10;  // the waist's rate: no operation changes it
  float ulr_T = 5, dlr_T = 5, fr_T = 5, sr_T = 10, ull_T = 5, dll_T = 5, fl_T = 5, sl_T = 10;

  // Run values.
  bool squatting = false;
  bool jumping = false;
  bool spinning = false;
  bool shouldJump = false;
  float spinSpeed = 2;  // rad/s forced on the hips while jumping
  bool canJump = false;
  bool canLand = false;
  int flips = 0;
  bool up = true;
  bool down = false;
  float stopThreshold = 0.1f;           // m/s
  float stopTimeThreshold = 1.5f;       // s
  float countDownTimeThreshold = 1.0f;  // s
  float stopTimer = 0;                  // s
  engine::Vec3 footForward{0, 0, 1};

  // Input.
  bool handleMouseDown = false;
  bool handleMouseUp = false;
  bool tutorial = false;
  PointerPresses pointer_;
  InputEdges frameEdges_;

  engine::Ref<engine::GameObject> _phone;
  engine::Ref<engine::GameObject> _tie;
  bool crashed_ = false;
  bool tucked_ = false;
  bool tuckedAtTouchdown_ = false;  // still spinning tucked at the first touchdown
  // Every body of the rig (the sanity guard, the flight record); bit i of the masks is part i.
  std::vector<engine::Ref<engine::Rigidbody>> parts_;
  uint32_t feetMask_ = 0;
  uint32_t touchingParts_ = 0;  // parts touching something at the last sample
  engine::Ref<engine::Collider> headCollider_;
  FlightRecord flight_;
  int landedSteps_ = 0;  // physics steps since the landing
  int restedSteps_ = 0;  // physics steps the hips have rested since the run was over
};
