/*
 * Tests the mixer directly, with no device or runtime, on clips whose samples all hold one value.
 * Time is moved either by Advance, which produces no output, or by Mix, which fills a buffer; the
 * last test checks that both keep the same time. As the clips are constant, an output sample shows
 * the gain applied to it, which makes volume, ramps and clamping readable as plain numbers.
 */
#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::test {
namespace {

constexpr int Rate = TestFormat.sampleRate;

// Mixes `frames` and answers the left channel of every frame.
std::vector<int16_t> MixLeft(Mixer& mixer, int frames) {
  // Frames are interleaved, so the buffer needs one sample per channel for each frame, and the
  // left one is found by stepping a whole frame at a time.
  std::vector<int16_t> out(static_cast<size_t>(frames) * TestFormat.channels);
  mixer.Mix(out.data(), frames);
  std::vector<int16_t> left;
  for (int i = 0; i < frames; ++i)
    left.push_back(out[static_cast<size_t>(i) * TestFormat.channels]);
  return left;
}

TEST(Mixer, AOneShotKeepsTimeAndStopsAtTheEndOfItsClip) {
  Mixer mixer(TestFormat);
  auto voice = mixer.Play(ConstantClip("Sounds/Two", 2.0), {});
  mixer.Advance(Rate / 2);
  EXPECT_TRUE(mixer.IsActive(voice));
  EXPECT_DOUBLE_EQ(mixer.Time(voice), 0.5);
  ASSERT_EQ(mixer.Voices().size(), 1u);
  EXPECT_EQ(mixer.Voices()[0].clipPath, "Sounds/Two");
  EXPECT_DOUBLE_EQ(mixer.Voices()[0].length, 2.0);

  // With the half second already played, this leaves exactly one frame of the two seconds.
  mixer.Advance(Rate + Rate / 2 - 1);
  EXPECT_TRUE(mixer.IsActive(voice)) << "one frame is still to play";
  mixer.Advance(1);
  EXPECT_FALSE(mixer.IsActive(voice));
  EXPECT_DOUBLE_EQ(mixer.Time(voice), 0.0);
  EXPECT_TRUE(mixer.Voices().empty());
}

TEST(Mixer, ALoopWrapsUntilStoppedAndItsStaleHandleNeverReachesTheNextVoice) {
  Mixer mixer(TestFormat);
  auto loop = mixer.Play(ConstantClip("Loop", 1.0), {.volume = 1.0f, .loop = true});
  // 2.5 s over a 1 s loop wraps twice and leaves 0.5 s.
  mixer.Advance(Rate * 5 / 2);
  EXPECT_TRUE(mixer.IsActive(loop));
  EXPECT_DOUBLE_EQ(mixer.Time(loop), 0.5);

  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsActive(loop));
  mixer.Advance(1);  // frees the slot
  auto next = mixer.Play(ConstantClip("Next", 1.0), {});
  EXPECT_EQ(next.slot, loop.slot) << "the freed slot is reused";
  // The old handle names the same slot as the new voice, so the slot alone cannot tell them apart.
  // Both calls must be ignored, or the new voice would turn quiet or stop.
  mixer.SetVolume(loop, 0.1f);
  mixer.Stop(loop);
  EXPECT_TRUE(mixer.IsActive(next));
  EXPECT_FLOAT_EQ(mixer.Info(next)->volume, 1.0f);
}

TEST(Mixer, PauseHoldsTheTimeAndSetTimeIsClampedToTheClip) {
  Mixer mixer(TestFormat);
  auto voice = mixer.Play(ConstantClip("Clip", 1.0), {.startTime = 0.25});
  EXPECT_DOUBLE_EQ(mixer.Time(voice), 0.25);
  mixer.SetPaused(voice, true);
  // Three times the clip's length passes, yet a paused voice neither moves nor ends.
  mixer.Advance(Rate * 3);
  EXPECT_TRUE(mixer.IsActive(voice));
  EXPECT_DOUBLE_EQ(mixer.Time(voice), 0.25);
  mixer.SetPaused(voice, false);
  mixer.Advance(Rate / 4);
  EXPECT_DOUBLE_EQ(mixer.Time(voice), 0.5);

  mixer.SetTime(voice, -3.0);
  EXPECT_DOUBLE_EQ(mixer.Time(voice), 0.0);
  // Clamped to the length, 1.0. The voice still answers with that time and ends only on the next
  // advance.
  mixer.SetTime(voice, 7.0);
  EXPECT_DOUBLE_EQ(mixer.Time(voice), 1.0);
  mixer.Advance(1);
  EXPECT_FALSE(mixer.IsActive(voice)) << "a one-shot set to its end is over";
}

TEST(Mixer, OutputIsTheSumOfVoicesTimesVolumeTimesMasterAndClampsAtFullScale) {
  struct Case {
    float volume, master;
    bool muted;
    int voices;
    int16_t expected;
  };
  // Expected values are 10000 × volume × master × voices: 10000 × 0.5 × 0.5 gives 2500, and four
  // full voices would give 40000, which is held at 32767.
  for (const Case& c : {Case{1.0f, 1.0f, false, 1, 10000}, Case{0.5f, 1.0f, false, 1, 5000},
                        Case{0.5f, 0.5f, false, 1, 2500}, Case{1.0f, 1.0f, true, 1, 0},
                        Case{1.0f, 0.0f, false, 1, 0}, Case{1.0f, 1.0f, false, 2, 20000},
                        Case{1.0f, 1.0f, false, 4, 32767}}) {
    Mixer mixer(TestFormat);
    mixer.SetMasterVolume(c.master);
    for (int i = 0; i < c.voices; ++i) {
      mixer.Play(ConstantClip("C", 1.0), {.volume = c.volume, .muted = c.muted});
    }
    const auto left = MixLeft(mixer, 256);
    // First and last sample must agree, so a new voice starts at its level without a ramp.
    EXPECT_EQ(left.front(), c.expected)
        << c.voices << " voices at " << c.volume << " × " << c.master;
    EXPECT_EQ(left.back(), c.expected);
  }
}

TEST(Mixer, VolumeChangesAndStopsAreRampedOverOneBufferInsteadOfJumping) {
  Mixer mixer(TestFormat);
  auto voice = mixer.Play(ConstantClip("C", 1.0), {});
  // Plays one buffer at full volume, so the ramp has a level to come down from.
  MixLeft(mixer, 256);
  mixer.SetVolume(voice, 0.0f);
  auto ramp = MixLeft(mixer, 256);
  // The gain falls by 1/256 per frame. The first frame is already one step down, about 9960, and
  // the 256th reaches 0.
  EXPECT_NEAR(ramp.front(), 10000 * 255 / 256, 2) << "starts where the last buffer ended";
  EXPECT_EQ(ramp.back(), 0);
  for (size_t i = 1; i < ramp.size(); ++i) EXPECT_LE(ramp[i], ramp[i - 1]);

  mixer.SetVolume(voice, 1.0f);
  // Lets the volume climb back over a whole buffer, so the fade after Stop begins at full level.
  MixLeft(mixer, 256);
  mixer.Stop(voice);
  auto tail = MixLeft(mixer, 256);
  EXPECT_GT(tail.front(), 9000) << "the stopped voice fades rather than cutting";
  EXPECT_EQ(tail.back(), 0);
  EXPECT_EQ(MixLeft(mixer, 16).front(), 0) << "and is gone after its fade";
}

TEST(Mixer, MixingAndSilentAdvanceEndAOneShotOnTheSameFrame) {
  Mixer mixed(TestFormat), advanced(TestFormat);
  auto clip = ConstantClip("C", 0.1);  // 4410 frames
  auto a = mixed.Play(clip, {});
  auto b = advanced.Play(clip, {});
  // Eight buffers cover 4096 of the 4410 frames, so both voices are still playing throughout.
  for (int i = 0; i < 8; ++i) {
    MixLeft(mixed, 512);
    advanced.Advance(512);
    EXPECT_EQ(mixed.IsActive(a), advanced.IsActive(b)) << "after buffer " << i;
    EXPECT_DOUBLE_EQ(mixed.Time(a), advanced.Time(b));
  }
  const auto last = MixLeft(mixed, 512);
  EXPECT_FALSE(mixed.IsActive(a));
  // The ninth buffer holds the remaining 314 frames: index 313 is the clip's last sample and 314
  // is silence.
  EXPECT_EQ(last[4410 - 8 * 512 - 1], 10000);
  EXPECT_EQ(last[4410 - 8 * 512], 0) << "nothing past the clip's end";
}

}  // namespace
}  // namespace engine::test
