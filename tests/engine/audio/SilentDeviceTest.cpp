/*
 * Exercises clip loading and playback time on a device that needs no sound card. The fixture gives
 * each test its own temporary asset root; tests write small sound files into it, and a ClipCache
 * over that root finds them by a path without extension. The playback test uses a clip made in
 * memory and steps its voice by hand with Advance, so times can be compared exactly. The start-up
 * test builds its own device, because it measures the process before one exists.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/ClipCache.h"
#include "engine/audio/SilentAudioDevice.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Writes a mono 16-bit WAV of `frames` samples of a 440 Hz sine at `rate`.
void WriteSineWav(const fs::path& file, int rate, int frames) {
  // Writes the value's bytes as they lie in memory, which matches WAV's little-endian fields only
  // on a little-endian machine.
  auto put32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
  auto put16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  // The RIFF size leaves out the file's first 8 bytes: 36 bytes of remaining header plus 2 per
  // sample, so 4410 frames give 8856.
  put32(o, 36 + frames * 2);
  o.write("WAVEfmt ", 8);
  put32(o, 16);
  put16(o, 1);
  put16(o, 1);
  put32(o, rate);
  put32(o, rate * 2);
  put16(o, 2);
  put16(o, 16);
  o.write("data", 4);
  put32(o, frames * 2);
  for (int i = 0; i < frames; ++i) {
    // Negative samples go through int16_t first, since converting a double of -1 or less straight
    // to an unsigned type is undefined.
    put16(o,
          static_cast<uint16_t>(static_cast<int16_t>(16000 * std::sin(i * 2 * M_PI * 440 / rate))));
  }
}

class SilentDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's files.
    root = fs::temp_directory_path() /
           ("quorbelin-audio-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "Sounds");
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
  SilentAudioDevice device;
};

TEST_F(SilentDeviceTest, AClipsLengthIsItsFileLengthWhateverItsSampleRate) {
  WriteSineWav(root / "Sounds/Short.wav", 22050, 11025);  // 0.5 s
  WriteSineWav(root / "Sounds/Long.wav", 44100, 132300);  // 3 s
  ClipCache clips(device, root.string());
  auto shortClip = clips.Load("Sounds/Short");
  auto longClip = clips.Load("Sounds/Long");
  ASSERT_TRUE(shortClip && longClip);
  EXPECT_NEAR(shortClip->Length(), 0.5, 1.0 / 22050);
  EXPECT_DOUBLE_EQ(longClip->Length(), 3.0);
  EXPECT_EQ(longClip->Name(), "Long");
  EXPECT_NEAR(longClip->Peak(), 16000.0 / 32768, 0.01);
  EXPECT_EQ(clips.Load("Sounds/Long"), longClip) << "decoded once, then shared";
}

// Threads of this process (Linux).
size_t ThreadCount() {
  return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/task"), {}));
}

// Whether a library whose file name contains `name` is mapped into this process (Linux).
bool Mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(name) != std::string::npos) return true;
  return false;
}

// Not on the fixture: its device must not exist before the count is taken.
TEST(SilentDeviceStart, ItsLibraryDecoderAndAudioThreadStartOnlyWithTheFirstClip) {
  const size_t before = ThreadCount();
  SilentAudioDevice device;
  device.Advance(1.0);
  EXPECT_EQ(ThreadCount(), before) << "a run that plays nothing starts no audio thread";
  EXPECT_FALSE(Mapped("libSDL2_mixer")) << "nor loads the mixer and its decoders";
  const fs::path root =
      fs::temp_directory_path() / ("quorbelin-audio-first-clip-" + std::to_string(::getpid()));
  fs::create_directories(root / "Sounds");
  WriteSineWav(root / "Sounds/Beep.wav", 44100, 4410);
  ClipCache clips(device, root.string());
  auto clip = clips.Load("Sounds/Beep");
  // Removed before the assertion, which on failure would leave the test and the directory behind;
  // the clip's length must still be readable afterwards.
  fs::remove_all(root);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Length(), 0.1, 1e-9);
  EXPECT_TRUE(Mapped("libSDL2_mixer"));
}

TEST_F(SilentDeviceTest, OggIsPreferredOverWavAndDecodes) {
  fs::copy_file(fs::path(QUORBELIN_ASSETS_DIR) / "Sounds/Win.ogg", root / "Sounds/Both.ogg");
  // Only 100 frames, about 2.3 ms, so the 1.7 s expected below can come only from the Ogg file.
  WriteSineWav(root / "Sounds/Both.wav", 44100, 100);
  ClipCache clips(device, root.string());
  auto clip = clips.Load("Sounds/Both");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Length(), 1.7, 0.001);
}

TEST_F(SilentDeviceTest, MissingAndUndecodableClipsAnswerNullAndAreLoggedOncePerPath) {
  std::ofstream(root / "Sounds/Broken.ogg") << "this is not a sound";
  ClipCache clips(device, root.string());
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(clips.Load("Sounds/Nothing"), nullptr);
    EXPECT_EQ(clips.Load("Sounds/Broken"), nullptr);
  }
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.CountContaining("no sound \"Sounds/Nothing\""), 1u);
  EXPECT_EQ(log.CountContaining("cannot decode \"Sounds/Broken\""), 1u);
  EXPECT_GT(log.lines[1].size(), log.lines[1].find("): ") + 3) << "carries the decoder's reason";
}

TEST_F(SilentDeviceTest, AdvanceKeepsFrameExactTimeOverManySmallSteps) {
  auto clip = ConstantClip("Sounds/TenSeconds", 10.0);
  auto voice = device.Voices().Play(clip, {});
  // 0.02 s is 882 frames at 44100 Hz, so 250 steps make 220500 frames, or 5 s. The step has no
  // exact binary form, so small errors must not add up to a lost frame.
  for (int i = 0; i < 250; ++i) device.Advance(0.02);
  EXPECT_DOUBLE_EQ(device.Voices().Time(voice), 5.0);
  // Each step is 735 frames; 299 of them bring the voice to 440265, one step short of the clip's
  // 441000.
  for (int i = 0; i < 299; ++i) device.Advance(1.0 / 60);
  EXPECT_DOUBLE_EQ(device.Voices().Time(voice), (220500 + 299 * 735) / 44100.0);
  device.Advance(1.0 / 60);
  EXPECT_FALSE(device.Voices().IsActive(voice)) << "the 600th frame reaches the clip's end";
}

}  // namespace
}  // namespace engine::test
