#pragma once
// A receiver object for transport tests: records every host answer delivered to it, with the
// frame it arrived in.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"

namespace host::testing {

struct ReceivedAnswer {
  std::string method;
  std::string text;
  uint64_t frame;
  bool operator==(const ReceivedAnswer&) const = default;
};

class AnswerRecorder : public engine::Behaviour {
 public:
  explicit AnswerRecorder(const std::vector<std::string>& methods) {
    for (const std::string& method : methods)
      RegisterMessage(method, [this, method](const std::string& text) {
        received.push_back({method, text, engine::Time::FrameCount()});
      });
  }
  std::vector<ReceivedAnswer> received;
};

}  // namespace host::testing
