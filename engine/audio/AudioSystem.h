#pragma once
// The engine's sound service: owns the device chosen at start and the clip cache, and keeps
// the silent device's time in step with the frames. Add it to the Runtime once
// (Runtime::Get().AddSystem); it takes itself out again when destroyed. AudioSource
// components find it through Current().
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem final : public EngineSystem {
 public:
  // Clips come from `store` (the game's: ResourceStore::Default()), which must outlive the
  // system; its .ogg and .wav loader lives as long as the system does.
  AudioSystem(std::unique_ptr<AudioDevice> device, ResourceStore& store);
  // Clips come from a store of the system's own over the folder `assetsRoot`.
  AudioSystem(std::unique_ptr<AudioDevice> device, std::string assetsRoot);
  ~AudioSystem() override;

  // The device for this run: the silent one when headless, else the sound card, falling back
  // to the silent one (with a log line naming why) when no output can be opened.
  static std::unique_ptr<AudioDevice> OpenDevice(bool headless);

  // The system added to the running Runtime; null when there is none.
  static AudioSystem* Current();

  AudioDevice& Device() { return *device_; }
  Mixer& Voices() { return device_->Voices(); }
  ClipCache& Clips() { return clips_; }
  // Clip at a resource path ("Sounds/Button"); null when missing or undecodable (logged once).
  std::shared_ptr<const AudioClip> LoadClip(const std::string& resourcePath);

  // Gain over every sound, 0..1.
  void SetMasterVolume(float volume) { Voices().SetMasterVolume(volume); }
  float MasterVolume() const { return device_->Voices().MasterVolume(); }

  // Sound time follows real (unscaled) frame time: a paused game or slow motion does not slow
  // its sounds. On the silent device this is what moves voices on, so a run with a fixed
  // frame time ends every sound on the same frame each time.
  void BeginFrame() override;

 private:
  std::unique_ptr<AudioDevice> device_;
  ClipCache clips_;
};

}  // namespace engine
