/*
 * Drives audio sources through whole runtime frames and checks what reaches the sound system's
 * voices. A source is added to a new object, the runtime is stepped by a fixed frame time, and the
 * source's state is compared with the voice list of the AudioSystem registered with that runtime.
 * Time moves only through these frames, so positions follow from the frame count. The last test
 * leaves the sound system out.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::test {
namespace {

constexpr double Step = 0.02;  // seconds per frame

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() : audio(AudioSystem::OpenDevice(true), QUORBELIN_ASSETS_DIR) {
    // Sources play through the system registered here; a runtime without one leaves them silent,
    // as the last test shows.
    runtime.AddSystem(&audio);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(Step);
  }
  AudioSource* Source(AudioSourceSettings settings) {
    return GameObject::Create("Speaker")->AddComponent<AudioSource>(std::move(settings));
  }

  // The sound system goes first (members end in reverse order), as it does when the game
  // stops early: it leaves the runtime, so the sources the runtime then disables fall silent.
  Runtime runtime;
  AudioSystem audio;
};

TEST_F(AudioSourceTest, AOneShotPlaysForItsLengthInFrameTimeThenEnds) {
  auto* source = Source({.clip = ConstantClip("Sounds/Half", 0.5), .playOnWake = true});
  EXPECT_TRUE(source->IsPlaying()) << "play on wake starts at creation";
  Frames(10);
  EXPECT_FLOAT_EQ(source->Time(), 0.2f);
  // 24 frames in all make 0.48 s, just short of the end; the next one reaches 0.5 s.
  Frames(14);
  EXPECT_TRUE(source->IsPlaying());
  Frames(1);
  EXPECT_FALSE(source->IsPlaying()) << "0.5 s is 25 frames of 0.02 s";
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  // The ended voice is gone from the list as well, with no further frame needed.
  EXPECT_TRUE(audio.Voices().Voices().empty());
}

TEST_F(AudioSourceTest, ALoopRunsUntilStoppedAndPlayStartsItAgainFromTheTop) {
  auto* source = Source({.clip = ConstantClip("Sounds/Beat", 0.3), .loop = true});
  EXPECT_FALSE(source->IsPlaying()) << "no play on wake";
  source->Play();
  Frames(40);  // 0.8 s = 2 loops + 0.2 s
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  source->Play();
  // Stop dropped the old position, so five frames from the top give 0.1 s.
  Frames(5);
  EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
  source->Play();
  EXPECT_FLOAT_EQ(source->Time(), 0.0f) << "playing again restarts";
  // The restart replaces the running voice; a second one left beside it would sound the clip
  // twice.
  EXPECT_EQ(audio.Voices().Voices().size(), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayOrUnPauseResumesFromIt) {
  auto* source = Source({.clip = ConstantClip("Sounds/Long", 3.0), .playOnWake = true});
  Frames(25);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // A full second passes while paused, and the position must stay at the 0.5 s reached before.
  Frames(50);
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
  source->SetTime(0.0f);  // rewind while paused, as a "replay from the start" does
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  Frames(5);
  EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
  source->Pause();
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndMasterVolumeReachThePlayingVoice) {
  auto* source =
      Source({.clip = ConstantClip("Sounds/Long", 3.0), .volume = 0.8f, .playOnWake = true});
  // Looks the voice up on each call and returns a copy, so every check sees the current state. The
  // voice must still exist, because the result is dereferenced unchecked.
  auto info = [&] { return *audio.Voices().Info(source->Voice()); };
  EXPECT_FLOAT_EQ(info().volume, 0.8f);
  source->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(info().volume, 0.25f);
  source->SetVolume(4.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f) << "volumes are clamped to 0..1";
  source->SetMute(true);
  EXPECT_TRUE(info().muted);
  EXPECT_FLOAT_EQ(info().volume, 1.0f) << "mute keeps the volume";
  // Master volume is held apart from the source's own state, so the voice goes on at 0.
  audio.SetMasterVolume(0.0f);
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.0f);
  EXPECT_TRUE(source->IsPlaying()) << "master volume 0 silences without stopping";
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSound) {
  auto* hidden = Source({.clip = ConstantClip("Sounds/Long", 3.0), .playOnWake = true});
  auto* removed = Source({.clip = ConstantClip("Sounds/Long", 3.0), .playOnWake = true});
  ASSERT_EQ(audio.Voices().Voices().size(), 2u);
  // Deactivating silences the source at once, before another frame runs. The destroyed object's
  // voice is checked only after a frame.
  hidden->Owner().SetActive(false);
  EXPECT_FALSE(hidden->IsPlaying());
  GameObject::Destroy(&removed->Owner());
  Frames(1);
  EXPECT_TRUE(audio.Voices().Voices().empty());
}

TEST_F(AudioSourceTest, ACopiedSourceHasItsOwnVoice) {
  auto* original = Source({.clip = ConstantClip("Sounds/Long", 3.0), .playOnWake = true});
  // Moves the original to 0.2 s, so a copy that took over its position would not read 0.
  Frames(10);
  GameObject* copy = GameObject::Copy(original->Owner());
  auto* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied->Voice().slot, original->Voice().slot);
  EXPECT_FLOAT_EQ(copied->Time(), 0.0f) << "the copy plays on wake from its own start";
  copied->Stop();
  EXPECT_TRUE(original->IsPlaying());
}

TEST_F(AudioSourceTest, ASourceWithAMissingClipIsSilentAndHarmless) {
  auto* source = Source({.clip = audio.LoadClip("Sounds/DoesNotExist"), .playOnWake = true});
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // There is no playing voice to move, so the time still reads 0 afterwards.
  source->SetTime(1.0f);
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  Frames(3);
  EXPECT_TRUE(audio.Voices().Voices().empty());
}

// Uses a plain TEST because the fixture would register a sound system.
TEST(AudioSourceWithoutSystem, PlaysNothingAndDoesNotCrash) {
  Runtime runtime;
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>(
      AudioSourceSettings{.clip = ConstantClip("Sounds/Long", 3.0), .playOnWake = true});
  EXPECT_FALSE(source->IsPlaying());
  runtime.Frame(Step);
  GameObject::Destroy(&source->Owner());
  // Runs a frame after the destruction too, so removing the source is also exercised without a
  // sound system.
  runtime.Frame(Step);
}

}  // namespace
}  // namespace engine::test
