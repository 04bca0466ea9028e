#include "engine/audio/SdlMixerSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Output buffer in frames: about 12 ms at 44.1 kHz, short enough for a tap to feel immediate.
constexpr int BufferFrames = 512;

}  // namespace

void SdlMixerSession::FillHook(void* session, uint8_t* stream, int bytes) {
  const auto* self = static_cast<const SdlMixerSession*>(session);
  const int frameBytes = static_cast<int>(sizeof(int16_t)) * EngineFormat.channels;
  self->fill_(self->user_, reinterpret_cast<int16_t*>(stream), bytes / frameBytes);
}

std::unique_ptr<SdlMixerSession> SdlMixerSession::Open(const std::string& driver,
                                                       std::string* error) {
  std::unique_ptr<SdlMixerSession> session(new SdlMixerSession());
  if (!SDL_WasInit(SDL_INIT_AUDIO) && !driver.empty()) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) {
    *error = std::string("audio subsystem: ") + SDL_GetError();
    return nullptr;
  }
  session->subsystemStarted_ = true;
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log::Warning(std::string("audio: no OGG decoder (") + Mix_GetError() + "); WAV only");
  }
  // No allowed changes: SDL converts to whatever the hardware wants, so our format holds.
  if (Mix_OpenAudioDevice(EngineFormat.sampleRate, AUDIO_S16SYS, EngineFormat.channels,
                          BufferFrames, nullptr, 0) != 0) {
    *error = std::string("audio device: ") + Mix_GetError();
    return nullptr;
  }
  session->deviceOpened_ = true;
  return session;
}

SdlMixerSession::~SdlMixerSession() {
  if (deviceOpened_) {
    if (Mix_GetMusicHookData() == this) Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> SdlMixerSession::Decode(const std::string& resourcePath,
                                                         const std::string& filePath,
                                                         std::string* reason) const {
  Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
  if (!chunk) {
    *reason = Mix_GetError();
    return nullptr;
  }
  std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
  SDL_memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
  Mix_FreeChunk(chunk);
  samples.resize(samples.size() - samples.size() % EngineFormat.channels);
  return std::make_shared<AudioClip>(resourcePath, EngineFormat, std::move(samples));
}

void SdlMixerSession::SetOutput(Fill fill, void* user) {
  // Unhooking holds the audio lock, so no fill runs with half-changed targets.
  Mix_HookMusic(nullptr, nullptr);
  fill_ = fill;
  user_ = user;
  if (fill_) Mix_HookMusic(FillHook, this);
}

}  // namespace engine
