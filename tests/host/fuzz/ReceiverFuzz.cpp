// libFuzzer target over the receiver's routes. An input is "<method>\n<text>": the method
// names the route, the text is the host's answer. Each input runs in a fresh world with one
// request waiting in every queue and slot, and checks what must hold whatever the text:
// queues never grow from answers, an answer on a queue or slot serves its waiting request
// whatever the text, the receiver stays the one live receiver, and the stored channel
// configuration changes only for a valid channel answer. The text of the native ad routes is
// also read as a native ad record: a refused one says why, a read one keeps its lists bounded
// and reads back the same from what is logged of it.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "host/ChannelAnswer.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/PictureAnswer.h"
#include "host/QVXNaviteAdData.h"
#include "host/transport/ScriptedHost.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

void Check(bool holds) {
  if (!holds) std::abort();
}

// The picture index RequestEverything asks for.
constexpr int RequestedPicture = 1;

void RequestEverything() {
  ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
  ClientIdeSystem::Control("CustomizeImg", RequestedPicture, [](HostPictureRef) {});
  ClientIdeSystem::Control("onHasShortcutInstalled", "", [](bool) {});
  ClientIdeSystem::Control("ADShowVideo", "Coins", true, [](bool) {});
  ClientIdeSystem::Control("YinSiZhengCeVal", [](const std::string&) {});
  ClientIdeSystem::Control("onAbPath", [](const std::vector<std::string>&) {});
}

void CheckRecord(const std::string& text) {
  std::string problems;
  const auto record = QVXNaviteAdData::Parse(text, problems);
  if (!record) {
    Check(!problems.empty());
    return;
  }
  constexpr size_t Max = QVXNaviteAdData::MaxListEntries;
  Check(record->adList.size() <= Max);
  for (const QVXNaviteAdItem& item : record->adList)
    Check(item.imgUrlList.size() <= Max && item.videoUrlList.size() <= Max &&
          item.videoRatio.size() <= Max);
  const std::string logged = record->ToJson();
  std::string again;
  const auto reread = QVXNaviteAdData::Parse(logged, again);
  Check(reread && reread->ToJson() == logged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const std::string method(input.substr(0, newline));
  const std::string text(input.substr(newline + 1));

  engine::Runtime runtime;
  host::ScriptedHost host;
  ClientIdeSystem::SetTransport(&host);
  engine::Screen::ReportSize(1080, 2400);
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->SetProjection(engine::Projection::Orthographic);
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  auto* receiver =
      engine::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
  receiver->customizeImgArr = {std::make_shared<HostPicture>()};
  runtime.Frame(FrameSeconds);
  RequestEverything();
  const ChannelObj before = receiver->StoredChannel();

  engine::MessageQueue::Post(ClientIdeMessage::ObjectName, method, text);
  runtime.Frame(FrameSeconds);

  Check(engine::MessageQueue::PendingCount() == 0);
  Check(receiver->ActionCh.size() == (method == "callChannel" ? 0u : 1u));
  // A picture answer serves the waiting request unless it names another index (that one is
  // held for a later request of its own).
  const std::optional<PictureAnswer> picture = PictureAnswer::Parse(text);
  const bool servesPicture =
      method == "callImgArr" && (!picture || picture->index == RequestedPicture);
  Check(receiver->ActionIMG.size() == (servesPicture ? 0u : 1u));
  Check(receiver->ActionBool.size() == (method == "callBool" ? 0u : 1u));
  Check(static_cast<bool>(receiver->ActionAb) == (method != "callAbPath"));
  Check(ClientIdeMessage::Instance() == receiver);
  Check(camera->OrthographicSize() > 0);
  if (!(receiver->StoredChannel() == before)) {
    std::string error;
    const auto parsed = ChannelAnswer::Parse(text, error);
    Check(method == "callChannel" && parsed && *parsed == receiver->StoredChannel());
  }
  if (method == "callNaviteData" || method == "callIconNaviteData") CheckRecord(text);
  ClientIdeSystem::SetTransport(nullptr);
  return 0;
}
