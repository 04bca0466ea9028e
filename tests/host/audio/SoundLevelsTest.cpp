// One set of stored sound values for both players: the shell's switches times the template's
// levels, on the same mixer, whichever player plays; and what a hostile store reads as.
#include "host/audio/SoundLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "host/audio/AudioManager.h"
#include "host/audio/BKMusic.h"
#include "tests/host/audio/AudioFixture.h"

namespace host_audio_test {
namespace {

using engine::GameObject;

// Collects every log line that starts with "sound: " while a test runs, and creates the two
// players only when WakePlayers is called, so a test can lay down clips or stored values first.
// One test drives both players and reads the volumes back from voices and sources; the other skips
// the players and reads stored keys directly. The sink's callback holds `this`, so the destructor
// has to remove it before `logged` goes away.
class SoundLevelsTest : public AudioFixture {
 protected:
  SoundLevelsTest() {
    sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) {
      if (line.find("sound: ") == 0) logged.push_back(line);
    });
  }
  ~SoundLevelsTest() override { engine::Log::RemoveSink(sink); }
  void WakePlayers() {
    manager = GameObject::Create("Audio")->AddComponent<AudioManager>();
    manager->seSource = PlacedSource("Se");
    manager->bgmSource = PlacedSource("Bgm");
    music = GameObject::Create("Music")->AddComponent<BKMusic>();
    music->bgmSource = PlacedSource("ShellBgm");
  }
  AudioManager* manager = nullptr;
  BKMusic* music = nullptr;
  std::vector<std::string> logged;
  int sink = 0;
};

TEST_F(SoundLevelsTest, EverySoundPlaysAtItsSwitchTimesItsLevel) {
  AddClip("Sounds/Button", 0.5);
  AddClip("SE/common_button", 0.5);
  AddClip("BGM/Home", 3);
  AddClip("Sounds/Theme", 3);
  WakePlayers();
  // The levels are set through the template's manager alone. With the switch on at 1, effects
  // expect 1 x 0.4 and music 1 x 0.6, including on the shell's own source, which nobody here sets
  // directly.
  manager->SetSEVolume(0.4f);
  manager->SetBgmVolume(0.6f);
  music->PlaySound("Sounds/Button");
  manager->PlaySE("common_button", false);
  manager->PlayBGM("Home", true, AssetLoadType::Builtin);
  music->PlayMusic("Sounds/Theme");
  EXPECT_FLOAT_EQ(VoicesOf("Sounds/Button").at(0).volume, 0.4f) << "a shell effect";
  EXPECT_FLOAT_EQ(VoicesOf("SE/common_button").at(0).volume, 0.4f) << "a template effect";
  EXPECT_FLOAT_EQ(manager->BgmSource()->Volume(), 0.6f);
  EXPECT_FLOAT_EQ(music->bgmSource->Volume(), 0.6f);

  // Off makes the master 0, so both music sources read 0 x 0.6 = 0 while the level itself stays
  // 0.6. That is why OpenSounds can bring 0.6 back without anyone setting it again.
  music->StopSounds();  // the shell's settings dialog: off
  EXPECT_EQ(Audio().MasterVolume(), 0.0f);
  EXPECT_EQ(manager->BgmSource()->Volume(), 0.0f) << "the template's music follows the switch";
  EXPECT_EQ(music->bgmSource->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(manager->BgmVolume(), 0.6f) << "the level is kept for when it comes back";
  music->OpenSounds();
  EXPECT_EQ(Audio().MasterVolume(), 1.0f);
  EXPECT_FLOAT_EQ(manager->BgmSource()->Volume(), 0.6f);
  EXPECT_FLOAT_EQ(music->bgmSource->Volume(), 0.6f);
  manager->SetBgmVolume(0.2f);  // the template settings screen's step
  EXPECT_FLOAT_EQ(music->bgmSource->Volume(), 0.2f) << "the shell's music follows the level";
}

TEST_F(SoundLevelsTest, AHostileStoredValueIsClampedOrDefaultedAndLoggedOnce) {
  struct Case {
    const char* key;
    std::function<void()> store;
    float reads;
    bool logs;
  } cases[] = {
      {"SeVolume", [] {}, 1.0f, false},
      {"SeVolume", [] { engine::Preferences::SetFloat("SeVolume", 0.5f); }, 0.5f, false},
      {"BgmVolume", [] { engine::Preferences::SetFloat("BgmVolume", 1.7f); }, 1.0f, true},
      {"GameSoundValue", [] { engine::Preferences::SetFloat("GameSoundValue", -0.2f); }, 0.0f,
       true},
      {"GameMusicValue",
       [] {
         engine::Preferences::SetFloat("GameMusicValue", std::numeric_limits<float>::quiet_NaN());
       },
       1.0f, true},
      {"SeVolume", [] { engine::Preferences::SetString("SeVolume", "loud"); }, 1.0f, true},
  };
  for (const Case& c : cases) {
    // Three cases share the key SeVolume, so each one starts from an empty store; otherwise the
    // 0.5 of one case could be read by another.
    engine::Preferences::DeleteAll();
    c.store();
    logged.clear();
    // Out-of-range numbers go to the nearer end (1.7 reads 1, -0.2 reads 0), while a missing key,
    // a NaN or a string reads the default 1.
    EXPECT_EQ(SoundLevels::Read(c.key), c.reads) << c.key;
    // The result is dropped on purpose: this second read only shows that no second line is logged.
    SoundLevels::Read(c.key);
    EXPECT_EQ(logged.size(), c.logs ? 1u : 0u) << c.key << ": logged once for two reads";
    if (c.logs) {
      EXPECT_TRUE(engine::Preferences::HasKey(c.key)) << "the stored value stays";
    }
  }
}

}  // namespace
}  // namespace host_audio_test
