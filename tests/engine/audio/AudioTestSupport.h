#pragma once
// Shared helpers of the audio tests: clips made in code and a capture of log lines.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlMixerSession.h"
#include "engine/core/Log.h"

namespace engine::test {

constexpr AudioFormat TestFormat = SdlMixerSession::EngineFormat;

// A clip of `seconds` in the engine format whose every sample is `value`.
inline std::shared_ptr<const AudioClip> ConstantClip(const std::string& path, double seconds,
                                                     int16_t value = 10000) {
  const auto frames = static_cast<size_t>(seconds * TestFormat.sampleRate + 0.5);
  return std::make_shared<AudioClip>(path, TestFormat,
                                     std::vector<int16_t>(frames * TestFormat.channels, value));
}

// Collects the warning and error lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    id_ = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) lines.push_back(line);
    });
  }
  ~LogCapture() { Log::RemoveSink(id_); }
  size_t CountContaining(const std::string& text) const {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace engine::test
