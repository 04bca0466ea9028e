/*
 * Drives the input state with timed script lines or hand-fed events, advances a Runtime frame by
 * frame and reads the result through the static Input calls. A script event takes effect in the
 * frame whose running time reaches it, so the frame lengths here are picked against the script's
 * times. The later tests leave the runtime out and check only how ScriptedInput parses its text
 * and words its errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Input is reached through static calls, so a key left down by one test could show up in the next;
// the state is cleared on both sides of each test.
struct InputFixture : ::testing::Test {
  Runtime rt;
  InputSystem system;
  InputFixture() {
    Input::Reset();
    rt.AddSystem(&system);
  }
  ~InputFixture() override { Input::Reset(); }
  // The system takes ownership of the script. A parse failure is reported with its message but
  // does not stop the test.
  ScriptedInput& Script(const std::string& text) {
    auto script = std::make_unique<ScriptedInput>();
    std::string error;
    EXPECT_TRUE(script->LoadText(text, "test", error)) << error;
    system.SetScript(std::move(script));
    return *system.Script();
  }
};

TEST_F(InputFixture, APressAndAReleaseInOneFrameBothShow) {
  Script("0.01 press\n0.012 release\n");
  // One frame lasts about 0.0167 s and so covers both 0.01 and 0.012. The key ends the frame up,
  // yet both edges are kept, and they last for that frame only.
  rt.Frame(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKeyUp("Space"));
  EXPECT_FALSE(Input::GetKey("Space"));
  rt.Frame(1.0 / 60);
  EXPECT_FALSE(Input::GetKeyDown("Space"));
  EXPECT_FALSE(Input::GetKeyUp("Space"));
}

TEST_F(InputFixture, HeldKeysPadButtonsAndVirtualButtons) {
  // Return drives the virtual button Submit. Pad button 18 gets no release, so it is still held in
  // the last frame.
  Script("0 key-down Return\n0 pad-down 18\n0.05 key-up Return\n");
  rt.Frame(1.0 / 60);
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_TRUE(Input::GetButtonDown("joystick button 18"));
  rt.Frame(1.0 / 60);
  EXPECT_TRUE(Input::GetButton("Submit"));
  EXPECT_FALSE(Input::GetButtonDown("Submit"));
  rt.Frame(1.0 / 60);  // 0.05 s: the release is due
  EXPECT_TRUE(Input::GetButtonUp("Submit"));
  EXPECT_TRUE(Input::GetButton("joystick button 18"));
}

TEST_F(InputFixture, TouchesKeepTheirIdAndGoThroughTheirPhases) {
  Script("0 touch-down 4 10 20\n0.03 touch-move 4 15 25\n0.05 touch-up 4 15 25\n");
  rt.Frame(0.01);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  rt.Frame(0.01);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  rt.Frame(0.01);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(15, 25));
  // The clock goes from 0.03 to 0.05 in these two frames, and the touch ends in the second. An
  // ended touch is still listed for that frame and is gone in the next.
  rt.Frame(0.01);
  rt.Frame(0.01);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  rt.Frame(0.01);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFixture, ArrowKeysAndTheStickDriveTheAxes) {
  // Fed events wait for the next frame. Left counts as a full -1, while the stick's 0.6 passes
  // through unscaled.
  Input::Feed({InputEvent::Kind::KeyDown, "Left", 0, Vec2(0), 0});
  Input::Feed({InputEvent::Kind::PadAxis, "LeftY", 0, Vec2(0), 0.6f});
  rt.Frame(0.016);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.6f);
}

TEST(ScriptedInputTest, ABadLineNamesTheFileAndTheLine) {
  struct Case {
    const char* text;
    const char* message;  // the start of the error
  } cases[] = {
      {"0 press\nsoon press\n", "script.txt:2: bad time 'soon'"},
      {"0 jump\n", "script.txt:1: unknown event 'jump'"},
      {"# comment\n\n0 touch-down 1 5\n", "script.txt:3: touch-down needs ID X Y"},
      {"1 press\n0.5 release\n", "script.txt:2: events must be in time order"},
      {"0 pad-down x\n", "script.txt:1: pad-down needs a button number"},
      {"0 press now\n", "script.txt:1: unexpected 'now'"},
      // Times are plain decimal seconds: nothing that is not finite, negative or in another
      // notation (a nan line would compare unordered and block every later event).
      {"0.5 press\nnan key-down Z\n1 release\n", "script.txt:2: bad time 'nan'"},
      {"inf press\n", "script.txt:1: bad time 'inf'"},
      {"-1 press\n", "script.txt:1: bad time '-1'"},
      {"+1 press\n", "script.txt:1: bad time '+1'"},
      {"0x1p1 press\n", "script.txt:1: bad time '0x1p1'"},
      {"1e2 press\n", "script.txt:1: bad time '1e2'"},
      {"1.2.3 press\n", "script.txt:1: bad time '1.2.3'"},
      {". press\n", "script.txt:1: bad time '.'"},
  };
  for (auto& c : cases) {
    ScriptedInput script;
    std::string error;
    EXPECT_FALSE(script.LoadText(c.text, "script.txt", error)) << c.text;
    EXPECT_TRUE(error.starts_with(c.message)) << error;
  }
  ScriptedInput missing;
  std::string error;
  EXPECT_FALSE(missing.LoadFile("/nonexistent/input.txt", error));
  EXPECT_TRUE(error.starts_with("/nonexistent/input.txt: cannot be opened")) << error;
}

TEST(ScriptedInputTest, DecimalTimesAndALeadingByteOrderMarkAreRead) {
  ScriptedInput script;
  std::string error;
  // The mark is a literal of its own because a hex escape takes in all hex digits after it, and
  // the 0 of 0.547 would join \xBF.
  ASSERT_TRUE(
      script.LoadText("\xEF\xBB\xBF"
                      "0.547 press\n.75 release\n2 press\n2. release\n",
                      "script.txt", error))
      << error;
  std::vector<double> times;
  for (const ScriptedInput::Timed& t : script.Events()) times.push_back(t.time);
  // Two events at time 2 are accepted: times may repeat but not go back.
  EXPECT_EQ(times, (std::vector<double>{0.547, 0.75, 2, 2}));
}

}  // namespace
}  // namespace engine
