#include "host/ClientIdeSystem.h"

#include <cassert>
#include <utility>

#include "engine/core/Log.h"
#include "host/AudioCommand.h"
#include "host/ClientIde.h"

namespace {

host::IHostTransport* transport = nullptr;

bool IsVideo(const std::string& name) {
  return name == ClientIde::Video || name == ClientIde::TestVideo;
}

bool IsShortcutQuery(const std::string& name) {
  return name == ClientIde::hasShortcut || name == ClientIde::installShortcut ||
         name == ClientIde::isShortcut;
}

}  // namespace

void ClientIdeSystem::SetTransport(host::IHostTransport* t) {
  transport = t;
}

host::IHostTransport* ClientIdeSystem::Transport() {
  return transport;
}

void ClientIdeSystem::ClientCell(const std::string& name, const std::string& parameter) {
  if (!transport) {
    engine::Log::Warning("no host transport: command \"" + name + "\" dropped");
    return;
  }
  transport->ClientCell(name, parameter);
}

ClientIdeMessage* ClientIdeSystem::ReceiverFor(const std::string& name) {
  if (!transport) {
    engine::Log::Warning("no host transport: command \"" + name + "\" not sent");
    return nullptr;
  }
  ClientIdeMessage* receiver = ClientIdeMessage::Instance();
  if (!receiver) engine::Log::Warning("no host receiver: command \"" + name + "\" not sent");
  return receiver;
}

void ClientIdeSystem::IS_HOST_CLIENT(const std::string& name, const std::string& parameter,
                                     BoolCallback callback) {
  if (IsVideo(name)) {
    ClientIdeMessage* receiver = ReceiverFor(name);
    if (!receiver) return;
    receiver->Action = std::move(callback);
  }
  ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_C_CLIENT(const std::string& name, const std::string& parameter,
                                       BoolCallback callback) {
  ClientIdeMessage* receiver = ReceiverFor(name);
  if (!receiver) return;
  receiver->ActionBool.push_back(std::move(callback));
  ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_CLIENT_IMG(const std::string& name, const std::string& parameter,
                                         PictureCallback callback) {
  ClientIdeMessage* receiver = ReceiverFor(name);
  if (!receiver) return;
  receiver->ActionIMG.push_back(std::move(callback));
  ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_CLIENT_CHANNEL(const std::string& name, const std::string& parameter,
                                             ChannelCallback callback) {
  ClientIdeMessage* receiver = ReceiverFor(name);
  if (!receiver) return;
  receiver->ActionCh.push_back(std::move(callback));
  ClientCell(name, parameter);
}

void ClientIdeSystem::Is_HOST_RPK_YSVAL(const std::string& name, StringCallback callback) {
  ClientIdeMessage* receiver = ReceiverFor(name);
  if (!receiver) return;
  receiver->ActionString = std::move(callback);
  ClientCell(name, "");
}

void ClientIdeSystem::IS_HOST_AB_PATH(const std::string& name, const std::string& parameter,
                                      StringArrayCallback callback) {
  ClientIdeMessage* receiver = ReceiverFor(name);
  if (!receiver) return;
  receiver->ActionAb = std::move(callback);
  ClientCell(name, parameter);
}

void ClientIdeSystem::IS_AUDIO_CLIENT(int index, const std::string& str, bool open, float openTime,
                                      float duration) {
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
  if (IsShortcutQuery(name))
    IS_HOST_C_CLIENT(name, parameter, std::move(callback));
  else
    IS_HOST_CLIENT(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, int index) {
  IS_HOST_CLIENT(name, std::to_string(index), nullptr);
}

void ClientIdeSystem::Control(const std::string& name, StringCallback callback) {
  Is_HOST_RPK_YSVAL(name, std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, StringArrayCallback callback) {
  IS_HOST_AB_PATH(name, "", std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter,
                              PictureCallback callback) {
  IS_HOST_CLIENT_IMG(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, int parameter, PictureCallback callback) {
  IS_HOST_CLIENT_IMG(name, std::to_string(parameter), std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, ChannelCallback callback) {
  IS_HOST_CLIENT_CHANNEL(name, "", std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter,
                              ChannelCallback callback) {
  IS_HOST_CLIENT_CHANNEL(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(int index) {
  IS_AUDIO_CLIENT(index, "", true, 0, 0);
}

void ClientIdeSystem::Control(int index, const std::string& res) {
  IS_AUDIO_CLIENT(index, res, true, 0, 0);
}
