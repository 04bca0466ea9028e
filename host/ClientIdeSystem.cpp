#include "host/ClientIdeSystem.h"

#include <cassert>
#include <utility>

#include "engine/core/Log.h"
#include "host/AudioCommand.h"
#include "host/ClientIde.h"
#include "host/PictureAnswer.h"

namespace {

// Borrowed: uninstall it with SetTransport(nullptr) before the object is destroyed, or the next
// command calls through a dangling pointer.
host::IHostTransport* transport = nullptr;

// The test name counts as well, so a test video waits in the same slot as a real one.
bool IsVideo(const std::string& name) {
  return name == ClientIde::Video || name == ClientIde::TestVideo;
}

bool IsShortcutQuery(const std::string& name) {
  return name == ClientIde::hasShortcut || name == ClientIde::installShortcut ||
         name == ClientIde::isShortcut;
}

// The receiver to store a callback on after sending `name`; null (logged) when the command
// cannot be sent and answered.
ClientIdeMessage* ReceiverFor(const std::string& name) {
  if (!transport) {
    engine::Log::Warning("no host transport: command \"" + name + "\" not sent");
    return nullptr;
  }
  ClientIdeMessage* receiver = ClientIdeMessage::Instance();
  if (!receiver) engine::Log::Warning("no host receiver: command \"" + name + "\" not sent");
  return receiver;
}

// Sends a command that expects an answer and, once the host took it, lets `store` put the
// callback on the receiver. A send that throws stores nothing, so no callback waits for an
// answer that will never come (and an earlier request's callback in a single slot is kept).
// Answers are delivered between frames, never during the send, so storing after it loses none.
template <class Store>
void SendAwaitingAnswer(const std::string& name, const std::string& parameter, Store store) {
  // Looked up before the send, so a command whose answer nobody could receive never reaches the
  // host.
  ClientIdeMessage* receiver = ReceiverFor(name);
  if (!receiver) return;
  ClientIdeSystem::ClientCell(name, parameter);
  // Runs before this function returns, which is why the callers' lambdas may capture their
  // parameters by reference.
  store(*receiver);
}

// A picture request's parameter as its index, the way the answer repeats it.
std::optional<int> DecimalIndex(const std::string& parameter) {
  // Builds the answer a host would give without a picture and reads it with the answer's own
  // parser, so both sides agree on what an index is: "3" plus the separator gives 3, while "abc"
  // gives none.
  const std::optional<PictureAnswer> read =
      PictureAnswer::Parse(parameter + std::string(PictureAnswer::Separator));
  if (!read) return std::nullopt;
  return read->index;
}

}  // namespace

void ClientIdeSystem::SetTransport(host::IHostTransport* t) {
  transport = t;
}

host::IHostTransport* ClientIdeSystem::Transport() {
  return transport;
}

void ClientIdeSystem::ClientCell(const std::string& name, const std::string& parameter) {
  // Tested again here because commands without an answer arrive without passing ReceiverFor.
  if (!transport) {
    engine::Log::Warning("no host transport: command \"" + name + "\" dropped");
    return;
  }
  transport->ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_CLIENT(const std::string& name, const std::string& parameter,
                                     BoolCallback callback) {
  // This path asks for no receiver, so plain commands go out even while none lives.
  if (!IsVideo(name)) {
    ClientCell(name, parameter);
    return;
  }
  // An overload without a callback stores an empty one here, so it too discards a video callback
  // that is still waiting.
  SendAwaitingAnswer(name, parameter, [&](ClientIdeMessage& r) { r.Action = std::move(callback); });
}

void ClientIdeSystem::IS_HOST_C_CLIENT(const std::string& name, const std::string& parameter,
                                       BoolCallback callback) {
  // An empty callback is queued as well: it holds the place of its answer, which would otherwise
  // go to the next query.
  SendAwaitingAnswer(name, parameter,
                     [&](ClientIdeMessage& r) { r.ActionBool.push_back(std::move(callback)); });
}

ClientIdeSystem::PictureTicket ClientIdeSystem::IS_HOST_CLIENT_IMG(const std::string& name,
                                                                   const std::string& parameter,
                                                                   PictureCallback callback) {
  ClientIdeMessage::PictureWait wait{DecimalIndex(parameter), std::move(callback)};
  PictureTicket ticket(wait.abandoned);
  ClientIdeMessage* receiver = ClientIdeMessage::Instance();
  if (transport && receiver && wait.index && receiver->ReleaseHeldPicture(*wait.index)) {
    receiver->ActionIMG.push_back(std::move(wait));  // its answer came first: nothing to send
    return ticket;
  }
  bool queued = false;
  SendAwaitingAnswer(name, parameter, [&](ClientIdeMessage& r) {
    r.ActionIMG.push_back(std::move(wait));
    queued = true;
  });
  return queued ? ticket : PictureTicket();
}

void ClientIdeSystem::IS_HOST_CLIENT_CHANNEL(const std::string& name, const std::string& parameter,
                                             ChannelCallback callback) {
  // Requests under different names share this one queue, so their answers are matched by order of
  // sending, not by name.
  SendAwaitingAnswer(name, parameter,
                     [&](ClientIdeMessage& r) { r.ActionCh.push_back(std::move(callback)); });
}

void ClientIdeSystem::Is_HOST_RPK_YSVAL(const std::string& name, StringCallback callback) {
  // One slot serves all names sent this way; a second request before the answer replaces the
  // first.
  SendAwaitingAnswer(name, "", [&](ClientIdeMessage& r) { r.ActionString = std::move(callback); });
}

void ClientIdeSystem::IS_HOST_AB_PATH(const std::string& name, const std::string& parameter,
                                      StringArrayCallback callback) {
  SendAwaitingAnswer(name, parameter,
                     [&](ClientIdeMessage& r) { r.ActionAb = std::move(callback); });
}

void ClientIdeSystem::IS_AUDIO_CLIENT(int index, const std::string& str, bool open, float openTime,
                                      float duration) {
  // Checked before the index is used to look up a name. A debug build stops at the assert; with
  // NDEBUG defined the call is logged and nothing is sent.
  if (index < 0 || index >= AudioCommand::Count) {
    engine::Log::Error("audio command index " + std::to_string(index) + " is outside 0..8");
    assert(false && "audio command index outside 0..8");
    return;
  }
  ClientCell(std::string(AudioCommand::Name(index)),
             AudioCommand::Parameter(str, open, openTime, duration));
}

void ClientIdeSystem::Control(const std::string& name) {
  IS_HOST_CLIENT(name, "", nullptr);
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter) {
  IS_HOST_CLIENT(name, parameter, nullptr);
}

void ClientIdeSystem::Control(const std::string& name, BoolCallback callback) {
  IS_HOST_CLIENT(name, "", std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter,
                              BoolCallback callback) {
  // Two shortcut queries may wait together, each for its own answer; in the single video slot the
  // second would replace the first.
  if (IsShortcutQuery(name))
    IS_HOST_C_CLIENT(name, parameter, std::move(callback));
  else
    IS_HOST_CLIENT(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, int index) {
  // The number travels as decimal text: 7 is sent as "7".
  IS_HOST_CLIENT(name, std::to_string(index), nullptr);
}

void ClientIdeSystem::Control(const std::string& name, StringCallback callback) {
  Is_HOST_RPK_YSVAL(name, std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, StringArrayCallback callback) {
  IS_HOST_AB_PATH(name, "", std::move(callback));
}

ClientIdeSystem::PictureTicket ClientIdeSystem::Control(const std::string& name,
                                                        const std::string& parameter,
                                                        PictureCallback callback) {
  return IS_HOST_CLIENT_IMG(name, parameter, std::move(callback));
}

ClientIdeSystem::PictureTicket ClientIdeSystem::Control(const std::string& name, int parameter,
                                                        PictureCallback callback) {
  // The decimal text is also what DecimalIndex reads, so 2 is sent as "2" and waits under index 2.
  return IS_HOST_CLIENT_IMG(name, std::to_string(parameter), std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, ChannelCallback callback) {
  IS_HOST_CLIENT_CHANNEL(name, "", std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter,
                              ChannelCallback callback) {
  IS_HOST_CLIENT_CHANNEL(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(int index) {
  // Defaults to an empty text, the open flag set and both times zero.
  IS_AUDIO_CLIENT(index, "", true, 0, 0);
}

void ClientIdeSystem::Control(int index, const std::string& res) {
  IS_AUDIO_CLIENT(index, res, true, 0, 0);
}
