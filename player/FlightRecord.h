#pragma once
// The shape of one jump, read from the character's contacts and placement: when the feet left
// what they stood on (take-off), when a body part first touched something again (touchdown),
// how high the head stayed while the body was upside down, and how often parts other than the
// feet touched something in flight. The rig's physics step feeds it one sample per step from
// the start of the jump; it moves nothing.
//
// "In flight" runs from take-off to the first touchdown of a foot; the air time ends at the
// first touchdown of any part. Contacts inside the rig never count (its parts do not collide
// with each other).
#include <cstdint>
#include <optional>

class FlightRecord {
 public:
  // What the rig sees in one physics step (its contacts as the last world step left them).
  struct Sample {
    bool touching = false;      // some body part touches something outside the rig
    bool footTouching = false;  // a foot does
    int partsBegan = 0;         // parts other than the feet that began touching since the last step
    float headLowest = 0;       // m, world height of the head's lowest point
    bool inverted = false;      // the head is within 45 degrees of straight below the feet
    // Degrees of the feet-to-head direction from world up in the character's plane, + turning
    // backward (a backflip's way), -180..180.
    float pitchDegrees = 0;
  };

  // The jump starts from a surface whose top is at `surfaceY` (m); a sample follows every
  // `stepSeconds`.
  void Begin(float surfaceY, float stepSeconds);
  void Step(const Sample& sample);

  bool HasBegun() const { return begun_; }
  bool HasTakenOff() const { return takeOff_ >= 0; }
  // Took off and has not touched down yet.
  bool IsAirborne() const { return HasTakenOff() && !HasTouchedDown(); }
  bool HasTouchedDown() const { return touchdown_ >= 0; }
  bool FeetHaveLanded() const { return feetDown_; }
  float SurfaceY() const { return surfaceY_; }  // m

  // s from take-off to the first touchdown of any part; while still airborne, so far; 0
  // without a take-off.
  float AirTime() const;
  // m: the lowest point of the head over the take-off surface while the body was inverted in
  // flight; none when it never was.
  std::optional<float> HeadClearance() const;
  // Touches begun by parts other than the feet in flight.
  int ContactsInFlight() const { return contacts_; }
  // Degrees the body turned backward from the jump's start to the first touchdown (so far,
  // while still airborne): about 360 for one flip landed upright, less when it came round
  // short, more when it went over.
  float TurnAtTouchdown() const { return turn_; }

 private:
  bool begun_ = false;
  float surfaceY_ = 0;
  float step_ = 0;
  int64_t steps_ = 0;  // samples since Begin
  int64_t takeOff_ = -1, touchdown_ = -1;
  bool feetDown_ = false;
  std::optional<float> clearance_;
  int contacts_ = 0;
  float turn_ = 0;
  float lastPitch_ = 0;
};
