/*
 * Drives the audio manager over a running silent game and compares three views of each change: the
 * manager's answers, the state of its two sources, and the voices the sound system is playing.
 * Volumes are also read straight from the preference store, which shows the keys they are kept
 * under. Positions are exact because sound advances by 0.02 s for each frame run.
 */
#include "host/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "tests/host/audio/AudioFixture.h"

namespace host_audio_test {
namespace {

using engine::AudioSource;
using engine::GameObject;

class AudioManagerTest : public AudioFixture {
 protected:
  AudioManagerTest() {
    manager = GameObject::Create("Audio")->AddComponent<AudioManager>();
    // The manager plays through sources assigned to it, so both are set before a test calls it.
    manager->seSource = PlacedSource("Se");
    manager->bgmSource = PlacedSource("Bgm");
  }
  AudioSource& Se() { return *manager->SESource(); }
  AudioSource& Bgm() { return *manager->BgmSource(); }

  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, VolumesReadOneUntilStoredAndAreStoredUnderTheirKeys) {
  EXPECT_EQ(AudioManager::I(), manager);
  EXPECT_EQ(manager->SeVolume(), 1.0f);
  EXPECT_EQ(manager->BgmVolume(), 1.0f);
  manager->SeVolume(0.25f);
  manager->BgmVolume(0.75f);
  EXPECT_EQ(engine::Preferences::GetFloat("SeVolume"), 0.25f);
  EXPECT_EQ(engine::Preferences::GetFloat("BgmVolume"), 0.75f);
}

TEST_F(AudioManagerTest, PlayBgmOfTheSameNameDoesNotRestartAndAfterStopBgmStartsFromTheTop) {
  EXPECT_TRUE(manager->PlayBGM("Home", false, AssetLoadType::Builtin));
  ASSERT_NE(Bgm().Clip(), nullptr);
  EXPECT_EQ(Bgm().Clip()->Path(), "BGM/Home");
  EXPECT_FALSE(Bgm().Loop());
  // 50 frames of 0.02 s put the music at 1.0 s, a place that a restart would visibly lose.
  Frames(50);
  EXPECT_NEAR(Bgm().Time(), 1.0f, 1e-4f);

  // Loop is passed as true here, unlike the first call, so a call that wrongly applied its
  // settings would show up below.
  EXPECT_FALSE(manager->PlayBGM("Home", true, AssetLoadType::Builtin));
  EXPECT_NEAR(Bgm().Time(), 1.0f, 1e-4f) << "the music keeps its place";
  EXPECT_FALSE(Bgm().Loop()) << "and its settings";
  EXPECT_EQ(VoicesOf("BGM/Home").size(), 1u);

  manager->StopBGM();
  EXPECT_FALSE(manager->IsBGMPlaying());
  EXPECT_EQ(Bgm().Clip(), nullptr);
  EXPECT_TRUE(manager->PlayBGM("Home", true, AssetLoadType::Builtin));
  EXPECT_EQ(Bgm().Time(), 0.0f);
  EXPECT_TRUE(Bgm().Loop());
  EXPECT_TRUE(manager->IsBGMPlaying());
}

TEST_F(AudioManagerTest, PauseHoldsTheMusicAndABgmVolumeChangeReachesItAtOnce) {
  // Stored before any music plays, so the source can have 0.5 only if starting the music applies
  // the stored value.
  manager->BgmVolume(0.5f);
  ASSERT_TRUE(manager->PlayBGM("Home", true, AssetLoadType::DL));
  EXPECT_EQ(Bgm().Volume(), 0.5f);
  Frames(10);
  manager->PauseBGM();
  EXPECT_FALSE(manager->IsBGMPlaying());
  Frames(10);
  manager->UnPauseBGM();
  EXPECT_TRUE(manager->IsBGMPlaying());
  // Ten frames before the pause give 0.2 s. The ten paused frames must add nothing, or this would
  // read 0.4.
  EXPECT_NEAR(Bgm().Time(), 0.2f, 1e-4f);

  manager->SetBgmVolume(0.2f);
  EXPECT_EQ(manager->BgmVolume(), 0.2f);
  ASSERT_EQ(VoicesOf("BGM/Home").size(), 1u);
  EXPECT_EQ(VoicesOf("BGM/Home")[0].volume, 0.2f);
}

TEST_F(AudioManagerTest, AMissingMusicClipAnswersFalseAndLeavesTheMusicPlaying) {
  ASSERT_TRUE(manager->PlayBGM("Home", true, AssetLoadType::Builtin));
  Frames(5);
  EXPECT_FALSE(manager->PlayBGM("Nowhere", true, AssetLoadType::Builtin));
  EXPECT_EQ(Bgm().Clip()->Path(), "BGM/Home");
  EXPECT_TRUE(manager->IsBGMPlaying());
}

TEST_F(AudioManagerTest, SetSeVolumeStoresTheValueForTheNextEffectOnly) {
  engine::test::LogCapture warnings;
  std::vector<std::string> info;
  // The sink captures a local vector by reference, so it is removed at the end of the test.
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Info) info.push_back(line);
  });
  manager->PlaySE("common_button", true);
  ASSERT_EQ(VoicesOf("SE/common_button").size(), 1u);
  EXPECT_TRUE(Se().Loop());

  manager->SetSEVolume(0.5f);
  EXPECT_EQ(engine::Preferences::GetFloat("SeVolume"), 0.5f);
  EXPECT_EQ(manager->SeVolume(), 0.5f);
  EXPECT_EQ(VoicesOf("SE/common_button")[0].volume, 1.0f) << "the playing effect is unchanged";
  EXPECT_EQ(Se().Volume(), 1.0f);
  EXPECT_NE(std::find(info.begin(), info.end(), "0.5aaa"), info.end());

  manager->PlaySE("common_button", false);
  // Still one voice: the second call takes the place of the looping effect instead of sounding
  // over it.
  ASSERT_EQ(VoicesOf("SE/common_button").size(), 1u);
  EXPECT_EQ(VoicesOf("SE/common_button")[0].volume, 0.5f);
  EXPECT_FALSE(Se().Loop());

  manager->PlaySE("no_such_effect", true);
  EXPECT_EQ(Se().Clip()->Path(), "SE/common_button") << "a missing effect does nothing";
  EXPECT_EQ(warnings.CountContaining("SE/no_such_effect"), 1u);
  manager->StopSE();
  EXPECT_TRUE(Audio().Voices().Voices().empty());
  engine::Log::RemoveSink(sink);
}

}  // namespace
}  // namespace host_audio_test
