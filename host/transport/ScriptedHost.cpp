/*
 * Chooses an answer for each command by a fixed precedence: a rejection throws before anything is
 * recorded, then the oldest queued one-off reply is used up, then the standing rule is called with
 * the parameter. A command with no rule is recorded and gets no answer. Replies without a delay
 * are posted during the send; the others sit in waiting_ until AdvanceFrame has counted them down.
 */
#include "host/transport/ScriptedHost.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "host/transport/HostCallError.h"

namespace host {

namespace {

void Post(const HostReply& reply) {
  engine::MessageQueue::Post(reply.objectName, reply.methodName, reply.text);
}

}  // namespace

void ScriptedHost::On(const std::string& command, HostReply reply) {
  // The lambda keeps its own reply and hands out a copy per call, so the rule can answer any
  // number of times.
  On(command, [reply = std::move(reply)](const std::string&) { return std::vector{reply}; });
}

void ScriptedHost::On(const std::string& command, Responder responder) {
  standing_[command] = std::move(responder);
}

void ScriptedHost::OnNext(const std::string& command, HostReply reply) {
  next_[command].push_back(std::move(reply));
}

void ScriptedHost::Reject(const std::string& command) {
  rejected_.insert(command);
}

void ScriptedHost::ClientCell(const std::string& name, const std::string& parameter) {
  if (rejected_.count(name)) {
    engine::Log::Warning("scripted host has no method \"" + name + "\"");
    throw HostCallError(name, "the host has no such method");
  }
  sent_.push_back({name, parameter});

  std::vector<HostReply> replies;
  // A queue used up by earlier sends stays in the map, so the emptiness check is what lets the
  // standing rule take over again.
  if (auto once = next_.find(name); once != next_.end() && !once->second.empty()) {
    replies.push_back(std::move(once->second.front()));
    once->second.pop_front();
  } else if (auto rule = standing_.find(name); rule != standing_.end()) {
    replies = rule->second(parameter);
  }

  for (HostReply& reply : replies) {
    if (reply.delayFrames <= 0) {
      Post(reply);
    } else {
      // Counted in frame starts: the first one after the send delivers what an undelayed
      // answer would deliver, so a delay of d waits for d + 1 of them.
      int frames = reply.delayFrames + 1;
      waiting_.push_back({std::move(reply), frames});
    }
  }
}

std::vector<std::string> ScriptedHost::ParametersOf(const std::string& command) const {
  std::vector<std::string> out;
  for (const SentCommand& c : sent_)
    if (c.name == command) out.push_back(c.parameter);
  return out;
}

void ScriptedHost::AdvanceFrame() {
  std::vector<HostReply> due;
  std::vector<Waiting> still;
  for (Waiting& w : waiting_) {
    // With delayFrames = 2 the count starts at 3, so the third call brings it to 0 and releases
    // the reply.
    if (--w.framesLeft <= 0)
      due.push_back(std::move(w.reply));
    else
      still.push_back(std::move(w));
  }
  waiting_ = std::move(still);
  for (const HostReply& reply : due) Post(reply);
}

}  // namespace host
