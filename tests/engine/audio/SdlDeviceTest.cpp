#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/SdlAudioDevice.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::test {
namespace {

// SDL's "dummy" driver consumes buffers on its own thread at the real rate, like a sound card
// that outputs nothing, so the real device's path runs here without hardware.
TEST(SdlAudioDevice, ItsAudioThreadMovesVoicesOnAndEndsAOneShot) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto device = SdlAudioDevice::Open(&error);
  ASSERT_TRUE(device) << error;
  EXPECT_STREQ(device->Name(), "sdl");
  auto clip = device->Decode("Sounds/FDBtn",
                             std::string(QUORBELIN_ASSETS_DIR) + "/Sounds/FDBtn.ogg", &error);
  ASSERT_TRUE(clip) << error;
  auto voice = device->Voices().Play(clip, {});
  device->Advance(10.0);  // ignored: the sound card keeps the time
  EXPECT_TRUE(device->Voices().IsActive(voice));
  // A generous bound: the clip lasts 0.2 s of audio-thread time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (device->Voices().IsActive(voice) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(device->Voices().IsActive(voice));
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine::test
