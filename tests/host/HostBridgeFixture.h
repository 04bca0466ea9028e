#pragma once
// One small world for the host bridge tests: a real Runtime, the scripted host installed as
// the transport, helpers to create the receiver, answer as the host and read the log.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "host/Base64.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/transport/ScriptedHost.h"

namespace hosttest {

constexpr double FrameSeconds = 1.0 / 60.0;

// The bytes of a file under tests/host/data.
inline std::vector<uint8_t> DataFile(const std::string& name) {
  std::ifstream in(std::string(QUORBELIN_HOST_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string DataFileBase64(const std::string& name) {
  return Base64::Encode(DataFile(name));
}

class HostBridgeTest : public ::testing::Test {
 protected:
  HostBridgeTest() {
    runtime.AddSystem(&host);
    ClientIdeSystem::SetTransport(&host);
    ClientIdeMessage::OldorthographicSize = 0;
    logSink = engine::Log::AddSink(
        [this](engine::LogLevel, const std::string& line) { log.push_back(line); });
  }
  ~HostBridgeTest() override {
    engine::Log::RemoveSink(logSink);
    ClientIdeSystem::SetTransport(nullptr);
  }

  ClientIdeMessage* CreateReceiver(const std::string& name = ClientIdeMessage::ObjectName) {
    return engine::GameObject::Create(name)->AddComponent<ClientIdeMessage>();
  }
  // Queues an answer as the host makes it; it is delivered in the next frame.
  static void Answer(const std::string& method, const std::string& text) {
    engine::MessageQueue::Post(ClientIdeMessage::ObjectName, method, text);
  }
  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) runtime.Frame(FrameSeconds);
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  engine::Runtime runtime;
  host::ScriptedHost host;
  std::vector<std::string> log;
  int logSink = 0;
};

}  // namespace hosttest
