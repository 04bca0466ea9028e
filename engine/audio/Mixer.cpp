/*
 * Keeps a table of voice slots and either mixes them into 16-bit samples or just moves them on in
 * time. Play takes a free slot, Stop marks it as releasing, and the next Mix or Advance frees it.
 * Slots are reused, so a generation number tells an old handle from the voice now in its slot.
 * Methods that touch the table take the lock, which is not recursive; the private helpers take
 * none and rely on their caller holding it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/Volume.h"

namespace engine {

Mixer::Mixer(AudioFormat format) : format_(format) {
  assert(format_.channels > 0 && format_.sampleRate > 0 && "a mixer needs a real sample format");
}

// Releasing voices are not found, so a stopped voice can't be changed while it fades. The pointer
// is good only under the lock, since Play may grow the table and move its voices.
Mixer::Voice* Mixer::Find(VoiceHandle voice) {
  if (!voice || voice.slot >= voices_.size()) return nullptr;
  Voice& v = voices_[voice.slot];
  return v.state == State::Playing && v.generation == voice.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceHandle voice) const {
  return const_cast<Mixer*>(this)->Find(voice);
}

float Mixer::TargetGain(const Voice& voice) const {
  return voice.settings.muted ? 0.0f : voice.settings.volume * masterVolume_;
}

// Lets go of the clip and makes old handles stale. The generation skips 0 when it wraps, because 0
// means no voice.
void Mixer::Free(Voice& voice) {
  voice.state = State::Free;
  voice.clip.reset();
  if (++voice.generation == 0) voice.generation = 1;
}

VoiceHandle Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  if (!clip) return {};
  assert(clip->Format().sampleRate == format_.sampleRate &&
         clip->Format().channels == format_.channels && "clips must be decoded for this mixer");
  std::lock_guard lock(mutex_);
  auto free = std::find_if(voices_.begin(), voices_.end(),
                           [](const Voice& v) { return v.state == State::Free; });
  // The table grows only when no slot is free, and it never shrinks, so slot numbers stay valid.
  if (free == voices_.end()) free = voices_.insert(voices_.end(), Voice{});
  Voice& v = *free;
  v.state = State::Playing;
  v.settings = settings;
  v.settings.volume = ClampVolume(settings.volume);
  v.clip = std::move(clip);
  v.paused = false;
  v.position = FrameAt(*v.clip, settings.startTime);
  // Starts at the full target gain; from the default 0, or the gain left by the slot's last voice,
  // the first buffer would ramp.
  v.gain = TargetGain(v);
  return {static_cast<uint32_t>(free - voices_.begin()), v.generation};
}

void Mixer::Stop(VoiceHandle voice) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(voice);
  if (!v) return;
  // A paused voice is already silent. Releasing it would let the next buffer play a short fading
  // piece of it.
  if (v->paused) {
    Free(*v);
    return;
  }
  // The slot stays busy until the next buffer has faded it out; the handle is stale at once.
  v->state = State::Releasing;
  if (++v->generation == 0) v->generation = 1;
}

void Mixer::StopAll() {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.state != State::Playing) continue;
    if (v.paused) {
      Free(v);
    } else {
      v.state = State::Releasing;
      if (++v.generation == 0) v.generation = 1;
    }
  }
}

void Mixer::SetPaused(VoiceHandle voice, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->paused = paused;
}

void Mixer::SetVolume(VoiceHandle voice, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->settings.volume = ClampVolume(volume);
}

void Mixer::SetMuted(VoiceHandle voice, bool muted) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->settings.muted = muted;
}

void Mixer::SetLoop(VoiceHandle voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->settings.loop = loop;
}

void Mixer::SetTime(VoiceHandle voice, double seconds) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(voice);
  if (!v) return;
  v->position = FrameAt(*v->clip, seconds);
}

// At 44100 Hz, 0.5 s is frame 22050. The clip's length itself is allowed and means the end: a
// one-shot placed there finishes at the next Mix or Advance. NaN is caught first because it has no
// integer value to clamp.
int64_t Mixer::FrameAt(const AudioClip& clip, double seconds) const {
  if (std::isnan(seconds)) return 0;
  return std::clamp<int64_t>(std::llround(seconds * format_.sampleRate), 0, clip.Frames());
}

bool Mixer::IsActive(VoiceHandle voice) const {
  std::lock_guard lock(mutex_);
  return Find(voice) != nullptr;
}

bool Mixer::IsPaused(VoiceHandle voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(voice);
  return v && v->paused;
}

double Mixer::Time(VoiceHandle voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(voice);
  return v ? static_cast<double>(v->position) / format_.sampleRate : 0.0;
}

// Needs a voice that still has its clip, so callers pass only playing ones.
VoiceInfo Mixer::Describe(uint32_t slot, const Voice& v) const {
  VoiceInfo info;
  info.handle = {slot, v.generation};
  info.clipPath = v.clip->Path();
  info.time = static_cast<double>(v.position) / format_.sampleRate;
  info.length = v.clip->Length();
  info.volume = v.settings.volume;
  info.loop = v.settings.loop;
  info.muted = v.settings.muted;
  info.paused = v.paused;
  return info;
}

std::optional<VoiceInfo> Mixer::Info(VoiceHandle voice) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(voice);
  if (!v) return std::nullopt;
  return Describe(voice.slot, *v);
}

std::vector<VoiceInfo> Mixer::Voices() const {
  std::lock_guard lock(mutex_);
  std::vector<VoiceInfo> result;
  for (uint32_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].state == State::Playing) result.push_back(Describe(i, voices_[i]));
  }
  return result;
}

// Voices pick up the new value through TargetGain at their next buffer, which ramps to it.
void Mixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  masterVolume_ = ClampVolume(volume);
}

float Mixer::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return masterVolume_;
}

void Mixer::Advance(int64_t frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.state == State::Releasing) Free(v);
    // A voice freed on the line above is skipped here, before its clip, now null, is read.
    if (v.state != State::Playing || v.paused) continue;
    v.gain = TargetGain(v);
    const int64_t length = v.clip->Frames();
    v.position += frames;
    if (v.position < length) continue;
    // A step may span several loops: at frame 90 of 100, moving on by 250 gives 340, which wraps
    // to 40. An empty clip is freed even when looping, as the modulo would divide by zero.
    if (v.settings.loop && length > 0) {
      v.position %= length;
    } else {
      Free(v);
    }
  }
}

// Adds the voice to the accumulator while its gain moves in equal steps from the last buffer's
// value to the new target. Going from 1 to 0 over 4 frames gives 0.75, 0.5, 0.25 and 0, so the
// last frame lands on the target and the next buffer continues from it.
bool Mixer::MixVoice(Voice& v, float* accumulator, int frames) {
  const int channels = format_.channels;
  const int64_t length = v.clip->Frames();
  const int16_t* samples = v.clip->Samples().data();
  const float from = v.gain;
  const float to = v.state == State::Releasing ? 0.0f : TargetGain(v);
  const float step = (to - from) / static_cast<float>(frames);
  v.gain = to;
  for (int i = 0; i < frames; ++i) {
    if (v.position >= length) {
      // A one-shot that ends within the buffer leaves the remaining frames to the other voices.
      if (!v.settings.loop || length == 0) return false;
      v.position = 0;
    }
    const float g = from + step * static_cast<float>(i + 1);
    const int16_t* frame = samples + v.position * channels;
    float* out = accumulator + static_cast<ptrdiff_t>(i) * channels;
    for (int c = 0; c < channels; ++c) out[c] += static_cast<float>(frame[c]) * g;
    ++v.position;
  }
  // A releasing voice has now faded out and is done. A loop standing exactly at its end stays
  // alive and wraps at the next frame mixed.
  return v.state == State::Playing && (v.position < length || v.settings.loop);
}

void Mixer::Mix(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  const size_t count = static_cast<size_t>(frames) * format_.channels;
  accumulator_.assign(count, 0.0f);
  for (Voice& v : voices_) {
    if (v.state == State::Free || (v.state == State::Playing && v.paused)) continue;
    if (!MixVoice(v, accumulator_.data(), frames)) Free(v);
  }
  for (size_t i = 0; i < count; ++i) {
    // Limits only the finished sum: 30000 + 10000 is cut to 32767, but with a third voice at
    // -20000 the result is an exact 20000.
    out[i] = static_cast<int16_t>(std::clamp(std::lrintf(accumulator_[i]), -32768L, 32767L));
  }
}

}  // namespace engine
