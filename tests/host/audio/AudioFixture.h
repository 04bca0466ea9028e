#pragma once
// A running game on the silent sound device over the repository's assets, with a preference
// store in memory (or a file the test names), frames of 0.02 s and a fixed seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace host_audio_test {

constexpr double Step = 0.02;  // seconds per frame

// One launch of the game: the sound system and the runtime. The runtime is declared last so
// that it ends first: the sources it frees then still find the sound system.
struct Launch {
  Launch() { runtime.AddSystem(&audio); }
  engine::AudioSystem audio{engine::AudioSystem::OpenDevice(true), QUORBELIN_ASSETS_DIR};
  engine::Runtime runtime;
};

class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture() {
    engine::Preferences::UseInMemory();
    engine::Random::Seed(7);
  }
  ~AudioFixture() override { engine::Preferences::Close(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) game->runtime.Frame(Step);
  }
  engine::AudioSystem& Audio() { return game->audio; }
  // Registers a clip made in code, `seconds` long, under `path`.
  void AddClip(const std::string& path, double seconds) {
    Audio().Clips().Add(engine::test::ConstantClip(path, seconds));
  }
  // A source on its own object, as a scene places one.
  static engine::AudioSource* PlacedSource(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
  }
  // The voices sounding now (not ended) playing `path`.
  std::vector<engine::VoiceInfo> VoicesOf(const std::string& path) {
    std::vector<engine::VoiceInfo> out;
    for (const engine::VoiceInfo& v : Audio().Voices().Voices())
      if (v.clipPath == path) out.push_back(v);
    return out;
  }

  std::unique_ptr<Launch> game = std::make_unique<Launch>();
};

}  // namespace host_audio_test
