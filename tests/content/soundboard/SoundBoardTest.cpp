/*
 * Drives the sound board scene frame by frame and checks what is heard by asking the audio system
 * which voices are playing and at what master volume. The fixture loads the scene into its own
 * runtime. The tests then act through a key fed to the input snapshot or a pointer pressed on a
 * button's centre. Sound starts and stops as frames run, so a check comes after the frames that
 * carry the press.
 */
#include "content/soundboard/SoundBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/Preferences.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;

// The board on the silent device, keys fed to the input snapshot, the UI laid out on a
// 1080x1920 screen and fed pointers by the test.
class SoundBoardTest : public ::testing::Test {
 protected:
  SoundBoardTest() {
    engine::Preferences::UseInMemory();
    engine::Input::Reset();
    // Tap hands its pointers to the UI directly, so the UI must not take any from the input
    // snapshot as well.
    ui.SetReadsInput(false);
    ui.SetScreenSize({1080, 1920});
    for (engine::EngineSystem* s :
         std::initializer_list<engine::EngineSystem*>{&input, &ui, &audio})
      runtime.AddSystem(s);
    logSink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) {
      // rfind from position 0 is a prefix test: only the board's own lines are kept, whatever else
      // is logged.
      if (line.rfind("soundboard: ", 0) == 0) pressLog.push_back(line);
    });
    RegisterSoundBoard();
    engine::SceneManager::Load("SoundBoard");
    Frames(1);
  }
  ~SoundBoardTest() override {
    // The sink writes to pressLog through this, so it must go before the members do.
    engine::Log::RemoveSink(logSink);
    engine::Preferences::Close();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(0.02);
  }
  // Down and up get a frame each, so the press is seen before it ends and the same key can be
  // pressed again at once.
  void Key(const std::string& name) {
    engine::Input::Feed({.kind = engine::InputEvent::Kind::KeyDown, .name = name});
    Frames(1);
    engine::Input::Feed({.kind = engine::InputEvent::Kind::KeyUp, .name = name});
    Frames(1);
  }
  void Tap(const std::string& objectName) {
    ui.Layout();
    GameObject* button = GameObject::FindByName(objectName);
    ASSERT_NE(button, nullptr) << objectName;
    engine::Vec2 corners[4];
    button->GetComponent<engine::UiRect>()->ScreenCorners(corners);
    // Corners 0 and 2 are opposite, so their mean is the middle of the button even if it is
    // turned.
    const engine::Vec2 center = (corners[0] + corners[2]) * 0.5f;
    EXPECT_EQ(ui.HitTestName(center), objectName);
    ui.ProcessPointers({{-1, center, true, true}});
    ui.ProcessPointers({{-1, center, false, true}});
  }
  bool Playing(const std::string& path) {
    for (const engine::VoiceInfo& v : audio.Voices().Voices())
      if (v.clipPath == path) return true;
    return false;
  }

  engine::AudioSystem audio{engine::AudioSystem::OpenDevice(true),
                            engine::AssetRoot::Find().string()};
  engine::InputSystem input;
  engine::UiSystem ui;
  engine::Runtime runtime;  // last, so it ends first
  std::vector<std::string> pressLog;
  int logSink = 0;
};

TEST_F(SoundBoardTest, EachSoundKeyPlaysItsSoundAndLogsIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "Sounds/Button"},     {"2", "Sounds/Quorbelin"}, {"3", "Sounds/FDBtn"},
      {"4", "Sounds/Win"},        {"5", "Sounds/Lost"},      {"6", "SE/common_button"},
      {"7", "Sounds/Voice/Great"}};
  for (const auto& [key, path] : cases) {
    SCOPED_TRACE(key);
    Key(key);
    EXPECT_TRUE(Playing(path));
    ASSERT_FALSE(pressLog.empty());
    EXPECT_EQ(pressLog.back(), std::string("soundboard: ") + key + ": " + path);
  }
  Key("7");
  EXPECT_TRUE(Playing("Sounds/Voice/Awesome")) << "the voice key steps through the lines";
}

TEST_F(SoundBoardTest, ButtonsPlayTheirSoundAndTheSwitchesFlipMusicAndSound) {
  Tap("Key4");
  EXPECT_TRUE(Playing("Sounds/Win"));

  Tap("KeyM");
  EXPECT_TRUE(Playing("BGM/Home"));
  // The button switched the music on and the key switches it off: both work the same switch.
  Key("M");
  EXPECT_FALSE(Playing("BGM/Home"));

  Tap("Key9");
  EXPECT_EQ(audio.MasterVolume(), 0.0f);
  Key("9");
  EXPECT_EQ(audio.MasterVolume(), 1.0f);
}

TEST_F(SoundBoardTest, TheVoiceLoopRunsUntilStoppedAndThenStaysEnded) {
  Key("8");
  // 200 frames of 0.02 s are 4 s of the loop.
  Frames(200);
  EXPECT_FALSE(GameObject::FindAllWithTag("TempSounds").empty());
  Key("8");
  EXPECT_TRUE(GameObject::FindAllWithTag("TempSounds").empty());
  Key("8");
  Frames(100);
  EXPECT_TRUE(GameObject::FindAllWithTag("TempSounds").empty());
}

}  // namespace
