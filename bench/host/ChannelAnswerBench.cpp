// A 1 KiB channel answer parsed and served to the waiting request.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/transport/ScriptedHost.h"

namespace {

// Every key of the channel record, padded with an ignored key to exactly 1024 bytes.
std::string ChannelAnswer1KiB() {
  std::string text =
      R"({"channelName":"oppo_rpk","platform":"Android","mail":"support@quorbelin.example",)"
      R"("moreGames":true,"ysclBtn":true,"showMail":true,"showAdIcon":false,"showLogout":false,)"
      R"("showExit":true,"showSideCard":false,"entrance":"true_false_true_true_false_true",)"
      R"("SCIauthor":"Quorbelin Team","SCInumber":"2024SR0000001","AGE":8,"safeSize":88,"note":")";
  // Two bytes are left for the closing quote and brace. The text so far must stay within 1022
  // bytes, because the difference is unsigned and would wrap to a huge count.
  text += std::string(1024 - text.size() - 2, 'x');
  text += "\"}";
  return text;
}

// The runtime is a member, so it exists before the constructor body creates the receiver's object.
// The destructor body runs before the members go, so the transport is cleared while the host is
// still alive.
struct World {
  World() {
    engine::Log::SetConsoleEnabled(false);
    ClientIdeSystem::SetTransport(&host);
    receiver =
        engine::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
  }
  ~World() { ClientIdeSystem::SetTransport(nullptr); }
  void Request() {
    // The callback captures this World, which must outlive the request. Each answer served adds
    // its AGE, 8 here, to the total.
    ClientIdeSystem::Control("onChannelInfo", [this](const ChannelObj& c) { served += c.AGE(); });
    host.ClearSent();
  }
  engine::Runtime runtime;
  host::ScriptedHost host;
  ClientIdeMessage* receiver;
  int64_t served = 0;
};

void BM_ChannelAnswerParsedAndServed(benchmark::State& state) {
  World world;
  const std::string answer = ChannelAnswer1KiB();
  for (auto _ : state) {
    // An answer is consumed by a waiting request, so each iteration makes a new one first.
    world.Request();
    world.receiver->callChannel(answer);
  }
  benchmark::DoNotOptimize(world.served);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * answer.size());
}
BENCHMARK(BM_ChannelAnswerParsedAndServed)->Repetitions(9)->ReportAggregatesOnly(true);

// The same answer arriving as a host message: queued, delivered by name, parsed, served.
void BM_ChannelAnswerThroughTheMessageQueue(benchmark::State& state) {
  World world;
  const std::string answer = ChannelAnswer1KiB();
  for (auto _ : state) {
    world.Request();
    engine::MessageQueue::Post(ClientIdeMessage::ObjectName, "callChannel", answer);
    // Delivering in the same iteration keeps the queue from growing and puts its cost inside the
    // timing, on top of what the direct call above measures.
    engine::MessageQueue::DeliverPending();
  }
  benchmark::DoNotOptimize(world.served);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * answer.size());
}
BENCHMARK(BM_ChannelAnswerThroughTheMessageQueue)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
