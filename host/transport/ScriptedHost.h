#pragma once
// A host for tests: records every command it takes and answers from a small script. Answers
// go through engine::MessageQueue exactly as a real host's would. Add it to the Runtime as a
// system (Runtime::Get().AddSystem(&host)) to release delayed answers frame by frame, or call
// AdvanceFrame yourself when no Runtime runs. Main loop only.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "host/transport/IHostTransport.h"

namespace host {

// One answer: call `methodName` of the object named `objectName` with `text`.
struct HostReply {
  std::string objectName;
  std::string methodName;
  std::string text;
  // Extra frames before the answer is posted. 0 posts it during the send, so it is delivered
  // in the next delivery pass; each extra frame delivers it one frame later than that.
  int delayFrames = 0;
};

struct SentCommand {
  std::string name;
  std::string parameter;
  bool operator==(const SentCommand&) const = default;
};

class ScriptedHost : public IHostTransport, public engine::EngineSystem {
 public:
  // Makes the answers to one command from its parameter (none, one or several).
  using Responder = std::function<std::vector<HostReply>(const std::string& parameter)>;

  // Every later `command` is answered with `reply`; replaces an earlier standing rule.
  void On(const std::string& command, HostReply reply);
  void On(const std::string& command, Responder responder);
  // Only the next `command` is answered this way; queued one-off rules of a command are used
  // in the order they were added, before its standing rule.
  void OnNext(const std::string& command, HostReply reply);
  // The host lacks `command`: sending it throws HostCallError and is not recorded.
  void Reject(const std::string& command);

  void ClientCell(const std::string& name, const std::string& parameter) override;

  // Every command taken, in order.
  const std::vector<SentCommand>& Sent() const { return sent_; }
  std::vector<std::string> ParametersOf(const std::string& command) const;
  void ClearSent() { sent_.clear(); }

  // Counts one frame: posts the delayed answers that became due, in the order they were made.
  void AdvanceFrame();
  void BeginFrame() override { AdvanceFrame(); }
  size_t WaitingAnswers() const { return waiting_.size(); }

 private:
  struct Waiting {
    HostReply reply;
    int framesLeft;
  };
  std::map<std::string, Responder> standing_;
  std::map<std::string, std::deque<HostReply>> next_;
  std::set<std::string> rejected_;
  std::vector<SentCommand> sent_;
  std::vector<Waiting> waiting_;
};

}  // namespace host
