#include "engine/audio/SdlMixerSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

// The SDL2_mixer functions used here, from the library opened by the first session: a run
// that never decodes or plays a sound never maps it, nor the decoders and synthesisers it
// links.
struct SdlMixerSession::Functions {
  decltype(&::Mix_Init) init = nullptr;
  decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&::Mix_CloseAudio) closeAudio = nullptr;
  decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&::Mix_FreeChunk) freeChunk = nullptr;
  decltype(&::Mix_HookMusic) hookMusic = nullptr;
  decltype(&::Mix_GetMusicHookData) getMusicHookData = nullptr;
};

namespace {

// Output buffer in frames: about 12 ms at 44.1 kHz, short enough for a tap to feel immediate.
constexpr int BufferFrames = 512;

// Null, with `error` set, when the library or one of its functions is missing.
const SdlMixerSession::Functions* Mixer(std::string& error) {
  return SharedLibrary::Functions<SdlMixerSession::Functions>(
      "libSDL2_mixer-2.0.so.0",
      [](const SharedLibrary& l, SdlMixerSession::Functions& f, std::string& e) {
        return l.Bind("Mix_Init", f.init, e) &&
               l.Bind("Mix_OpenAudioDevice", f.openAudioDevice, e) &&
               l.Bind("Mix_CloseAudio", f.closeAudio, e) &&
               l.Bind("Mix_LoadWAV_RW", f.loadWavRw, e) &&
               l.Bind("Mix_FreeChunk", f.freeChunk, e) && l.Bind("Mix_HookMusic", f.hookMusic, e) &&
               l.Bind("Mix_GetMusicHookData", f.getMusicHookData, e);
      },
      error);
}

}  // namespace

void SdlMixerSession::FillHook(void* session, uint8_t* stream, int bytes) {
  const auto* self = static_cast<const SdlMixerSession*>(session);
  const int frameBytes = static_cast<int>(sizeof(int16_t)) * EngineFormat.channels;
  self->fill_(self->user_, reinterpret_cast<int16_t*>(stream), bytes / frameBytes);
}

std::unique_ptr<SdlMixerSession> SdlMixerSession::Open(const std::string& driver,
                                                       std::string* error) {
  const Functions* mix = Mixer(*error);
  if (!mix) return nullptr;
  std::unique_ptr<SdlMixerSession> session(new SdlMixerSession());
  session->mix_ = mix;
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
  if ((mix->init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log::Warning(std::string("audio: no OGG decoder (") + SDL_GetError() + "); WAV only");
  }
  // No allowed changes: SDL converts to whatever the hardware wants, so our format holds.
  if (mix->openAudioDevice(EngineFormat.sampleRate, AUDIO_S16SYS, EngineFormat.channels,
                           BufferFrames, nullptr, 0) != 0) {
    *error = std::string("audio device: ") + SDL_GetError();
    return nullptr;
  }
  session->deviceOpened_ = true;
  return session;
}

SdlMixerSession::~SdlMixerSession() {
  if (deviceOpened_) {
    if (mix_->getMusicHookData() == this) mix_->hookMusic(nullptr, nullptr);
    mix_->closeAudio();
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> SdlMixerSession::Decode(const std::string& resourcePath,
                                                         const std::string& filePath,
                                                         std::string* reason) const {
  SDL_RWops* file = SDL_RWFromFile(filePath.c_str(), "rb");
  Mix_Chunk* chunk = file ? mix_->loadWavRw(file, 1) : nullptr;
  if (!chunk) {
    *reason = SDL_GetError();
    return nullptr;
  }
  std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
  SDL_memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
  mix_->freeChunk(chunk);
  samples.resize(samples.size() - samples.size() % EngineFormat.channels);
  return std::make_shared<AudioClip>(resourcePath, EngineFormat, std::move(samples));
}

void SdlMixerSession::SetOutput(Fill fill, void* user) {
  // Unhooking holds the audio lock, so no fill runs with half-changed targets.
  mix_->hookMusic(nullptr, nullptr);
  fill_ = fill;
  user_ = user;
  if (fill_) mix_->hookMusic(FillHook, this);
}

}  // namespace engine
