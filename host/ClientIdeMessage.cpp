/*
 * Turns named text messages from the host into calls of waiting callbacks. OnWake claims the
 * process-wide instance, registers a handler for each message name and only then announces Ready;
 * OnStart begins following scene loads. Each handler parses its text, takes the matching callback
 * out of its slot or queue and calls it last, so a callback may store a new request at once. Scene
 * loads and the host's size message share AdjustCanvasScalers, which works from the camera size
 * recorded at load.
 */
#include "host/ClientIdeMessage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "host/CanvasAdjustment.h"
#include "host/ChannelAnswer.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "host/HostJson.h"
#include "host/HostText.h"
#include "host/PictureAnswer.h"

namespace {

// Set by the first receiver's OnWake and reset only by that same receiver's OnDestroy.
engine::Ref<ClientIdeMessage> instance;

// Must follow the order of Route, because an enumerator's value indexes both this table and
// routeHandlers_: IconSetActive is 5 and so is its name's place here.
constexpr std::array<const char*, ClientIdeMessage::RouteCount> RouteNames = {
    "abMask",           "callNaviteData", "callIconNaviteData", "hideNavite",
    "hideIconNavite",   "IconSetActive",  "callAcceptOperate",  "callSHowPP",
    "OpenPrivacyPolicy"};

std::string Excerpt(const std::string& text) {
  return HostText::Excerpt(text);
}

engine::Camera* OrthographicMainCamera() {
  engine::Camera* camera = engine::GameObject::FindComponent<engine::Camera>();
  return camera && camera->GetProjection() == engine::Projection::Orthographic ? camera : nullptr;
}

// The asset-path answer's texts; none unless it is one JSON array of texts.
std::optional<std::vector<std::string>> AssetPaths(const std::string& text, std::string& problem) {
  const std::optional<nlohmann::json> json = HostJson::Parse(text, problem);
  if (!json) return std::nullopt;
  const auto isText = [](const nlohmann::json& item) { return item.is_string(); };
  // An empty array passes and yields an empty list without a problem; a single element that is not
  // a text rejects the whole answer, which also keeps the conversion below from throwing.
  if (!json->is_array() || !std::all_of(json->begin(), json->end(), isText)) {
    problem = "not a JSON array of texts";
    return std::nullopt;
  }
  return json->get<std::vector<std::string>>();
}

template <class Callback>
std::optional<Callback> TakeOldest(std::deque<Callback>& queue) {
  // None means nobody was waiting; a stored but empty callback still comes back as a value, so
  // callers test the optional first and the callback second.
  if (queue.empty()) return std::nullopt;
  Callback oldest = std::move(queue.front());
  queue.pop_front();
  return oldest;
}

}  // namespace

ClientIdeMessage* ClientIdeMessage::Instance() {
  return instance.Get();
}

const char* ClientIdeMessage::RouteName(Route route) {
  return RouteNames[static_cast<size_t>(route)];
}

void ClientIdeMessage::SetRouteHandler(Route route, RouteHandler handler) {
  routeHandlers_[static_cast<size_t>(route)] = std::move(handler);
}

void ClientIdeMessage::OnWake() {
  // A duplicate leaves before it registers messages or sends Ready, so the host gets no second
  // announcement from it.
  if (ClientIdeMessage* live = Instance(); live && live != this) {
    engine::GameObject::Destroy(&Owner());
    return;
  }
  instance = this;
  engine::SceneManager::KeepAcrossLoads(&Owner());
  channel_ = ChannelObj();
  // Comes before Ready, so the handlers are in place for whatever the host sends in reply.
  RegisterRoutes();
  ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::OnStart() {
  if (Instance() != this) return;
  // The scene this receiver came with loaded before it could listen: record its camera now.
  if (engine::Camera* camera = OrthographicMainCamera())
    OldorthographicSize = camera->OrthographicSize();
  // The listener captures this, so OnDestroy has to remove it before the object goes.
  sceneLoadedListener_ =
      engine::SceneManager::AddLoadedListener([this](engine::Scene&) { OnSceneLoaded(); });
}

void ClientIdeMessage::OnDestroy() {
  if (sceneLoadedListener_) engine::SceneManager::RemoveLoadedListener(sceneLoadedListener_);
  sceneLoadedListener_ = 0;
  // The test keeps a duplicate's destruction from clearing the live receiver.
  if (Instance() == this) instance.Reset();
}

void ClientIdeMessage::RegisterRoutes() {
  RegisterMessage("callMsg", [this](const std::string& t) { callMsg(t); });
  RegisterMessage("callFail", [this](const std::string& t) { callFail(t); });
  RegisterMessage("callChannel", [this](const std::string& t) { callChannel(t); });
  RegisterMessage("callImgArr", [this](const std::string& t) { callImgArr(t); });
  RegisterMessage("callBool", [this](const std::string& t) { callBool(t); });
  RegisterMessage("callYSVal", [this](const std::string& t) { callYSVal(t); });
  RegisterMessage("AdjustCanvasScalers", [this](const std::string& t) { AdjustCanvasScalers(t); });
  RegisterMessage("callAbPath", [this](const std::string& text) {
    std::string problem;
    const std::optional<std::vector<std::string>> paths = AssetPaths(text, problem);
    if (!paths)
      engine::Log::Warning("asset-path answer rejected (" + problem +
                           "), served as no paths: " + Excerpt(text));
    // A rejected answer still goes through as an empty list, so the waiting callback is released.
    callAbPath(paths.value_or(std::vector<std::string>()));
  });
  for (size_t i = 0; i < RouteCount; ++i)
    RegisterMessage(RouteNames[i], [this, i](const std::string& text) {
      // The handler is looked up when the message arrives, so SetRouteHandler can install or
      // remove one after registration.
      if (routeHandlers_[i]) {
        routeHandlers_[i](text);
        return;
      }
      engine::Log::Info(std::string("host answer ") + RouteNames[i] +
                        " has no screen to drive yet: dropped");
    });
}

void ClientIdeMessage::callMsg(const std::string& info) {
  engine::Log::Info("接收成功");
  // An empty text leaves Action waiting, unlike callFail, which reports false whatever the text.
  if (info.empty() || !Action) return;
  BoolCallback callback = std::move(Action);
  // Cleared before the call, so that a new request stored by the callback survives; a moved-from
  // std::function is not guaranteed to be empty.
  Action = nullptr;
  callback(true);
}

void ClientIdeMessage::callFail(const std::string& info) {
  engine::Log::Info("err：" + Excerpt(info));
  if (!Action) return;
  BoolCallback callback = std::move(Action);
  Action = nullptr;
  callback(false);
}

void ClientIdeMessage::callChannel(const std::string& info) {
  // An empty or rejected answer leaves channel_ as it was, and the oldest request is still served
  // from it.
  if (info.empty()) {
    engine::Log::Info("使用默认参数");
  } else {
    std::string problems;
    if (std::optional<ChannelObj> parsed = ChannelAnswer::Parse(info, problems)) {
      channel_ = std::move(*parsed);
      if (!problems.empty())
        engine::Log::Warning("channel answer: " + problems + ": " + Excerpt(info));
    } else {
      engine::Log::Warning("channel answer rejected (" + problems +
                           "), serving the stored configuration: " + Excerpt(info));
    }
  }
  auto callback = TakeOldest(ActionCh);
  if (!callback) {
    engine::Log::Info("channel answer with no waiting request: configuration stored");
    return;
  }
  if (*callback) (*callback)(channel_);
}

void ClientIdeMessage::callImgArr(const std::string& imgStr) {
  const std::optional<PictureAnswer> answer = PictureAnswer::Parse(imgStr);
  if (!answer) {
    engine::Log::Warning(
        "picture answer rejected (no \"_QVX_\" after a decimal index), serving no picture: " +
        Excerpt(imgStr));
    ServeOldestPicture(nullptr);
    return;
  }
  // The request that asked for this index, oldest first.
  auto named = std::find_if(ActionIMG.begin(), ActionIMG.end(),
                            [&](const PictureWait& wait) { return wait.index == answer->index; });
  // The match may itself be abandoned. With waits for 2 (abandoned), 3 and 4, an answer for 4
  // erases 2, keeps 3 and serves 4. erase() returns the new position of the match, needed because
  // erasing from a deque invalidates iterators.
  if (named != ActionIMG.end()) {
    // Requests given up on before it: their answers are taken as never coming.
    named = ActionIMG.erase(std::remove_if(ActionIMG.begin(), named,
                                           [](const PictureWait& wait) { return *wait.abandoned; }),
                            named);
    PictureWait wait = std::move(*named);
    ActionIMG.erase(named);
    // The abandoned wait left the queue together with its answer, so a newer request for the same
    // index stays queued for the next one.
    if (*wait.abandoned) {
      engine::Log::Info("late picture answer for a request given up on: dropped");
      return;
    }
    if (wait.callback) wait.callback(PictureFor(*answer));
    return;
  }
  // Requests whose parameter names no index are served in order.
  auto unnamed = std::find_if(ActionIMG.begin(), ActionIMG.end(), [](const PictureWait& wait) {
    return !wait.index && !*wait.abandoned;
  });
  if (unnamed != ActionIMG.end()) {
    PictureWait wait = std::move(*unnamed);
    ActionIMG.erase(unnamed);
    if (wait.callback) wait.callback(PictureFor(*answer));
    return;
  }
  // An answer ahead of its request: held for it (the newest few).
  if (heldPictures_.size() >= MaxHeldPictures) {
    engine::Log::Info("picture answer held too long with no request for it: dropped");
    // At the limit of 8 the oldest goes first, so 8 remain after the push below.
    heldPictures_.pop_front();
  }
  engine::Log::Info("picture answer " + std::to_string(answer->index) +
                    " with no waiting request: held for the request that names it");
  // Kept as the original text so ReleaseHeldPicture can post it again as an ordinary message.
  heldPictures_.push_back(imgStr);
}

bool ClientIdeMessage::ReleaseHeldPicture(int index) {
  for (auto it = heldPictures_.begin(); it != heldPictures_.end(); ++it) {
    // Dereferenced without a test because callImgArr stores only texts that have already parsed.
    if (PictureAnswer::Parse(*it)->index != index) continue;
    // Posted rather than handled here, so the callback does not run inside this call; the new
    // request must already be in ActionIMG when the message is delivered.
    engine::MessageQueue::Post(Owner().Name(), "callImgArr", std::move(*it));
    heldPictures_.erase(it);
    // Returning at once matters: the erase has invalidated the loop's iterator.
    return true;
  }
  return false;
}

void ClientIdeMessage::ServeOldestPicture(const HostPictureRef& picture) {
  // One answer removes at most one request, abandoned or not.
  while (!ActionIMG.empty()) {
    PictureWait oldest = std::move(ActionIMG.front());
    ActionIMG.pop_front();
    if (*oldest.abandoned) {
      // An answer that names no index is taken as the late answer of the oldest.
      engine::Log::Info("late picture answer for a request given up on: dropped");
      return;
    }
    if (oldest.callback) oldest.callback(picture);
    return;
  }
  engine::Log::Info("picture answer with no waiting request: dropped");
}

HostPictureRef ClientIdeMessage::PictureFor(const PictureAnswer& answer) const {
  if (!answer.picture.empty()) return HostPicture::FromBase64(answer.picture);
  engine::Log::Info("没有自定义图片使用默认参数");
  // Index 1 maps to entry 0; index 0 gives -1 and, like an index past the list, yields no picture.
  const int entry = answer.index - 1;
  if (entry >= 0 && static_cast<size_t>(entry) < customizeImgArr.size())
    return customizeImgArr[static_cast<size_t>(entry)];
  return nullptr;
}

void ClientIdeMessage::callBool(const std::string& info) {
  auto callback = TakeOldest(ActionBool);
  if (!callback) {
    engine::Log::Info("shortcut answer with no waiting request: dropped");
    return;
  }
  // Only the exact text "true" counts; "True" or an empty text answers false.
  if (*callback) (*callback)(info == "true");
}

void ClientIdeMessage::callYSVal(const std::string& text) {
  // Only logged: the waiting callback still receives the empty text.
  if (text.empty()) engine::Log::Info("没有接收到参数");
  if (!ActionString) return;
  StringCallback callback = std::move(ActionString);
  ActionString = nullptr;
  callback(text);
}

void ClientIdeMessage::callAbPath(const std::vector<std::string>& paths) {
  if (!ActionAb) return;
  StringArrayCallback callback = std::move(ActionAb);
  ActionAb = nullptr;
  callback(paths);
}

void ClientIdeMessage::AdjustCanvasScalers(const std::string& info) {
  ScreenPixels screen{engine::Screen::Width(), engine::Screen::Height()};
  if (!info.empty()) {
    const std::optional<ScreenPixels> reported = CanvasAdjustment::ParseSize(info);
    if (!reported) {
      engine::Log::Warning("canvas adjustment ignored: \"" + Excerpt(info) +
                           "\" is not width_height in pixels");
      return;
    }
    screen = *reported;
  }
  // Guards the divisions that follow; width and height here are the design size set in the scene.
  if (screen.width <= 0 || screen.height <= 0 || width <= 0 || height <= 0) {
    engine::Log::Warning("canvas adjustment ignored: no screen or design size");
    return;
  }
  if (!CanvasAdjustment::IsSaneAspect(screen)) {
    engine::Log::Warning("canvas adjustment ignored: a screen of " + std::to_string(screen.width) +
                         "×" + std::to_string(screen.height) +
                         " pixels is outside the aspect ratios 1:4 to 4:1");
    return;
  }
  // With a 1080×1920 design, a 1080×2340 screen and a recorded size of 5, the match is 0 and the
  // size 0.5625 × 5 / 0.4615, about 6.09.
  const CanvasAdjustment adjustment =
      CanvasAdjustment::Compute(screen, {width, height}, OldorthographicSize);
  // Without a recorded size only the camera is skipped; the canvases below still get their match.
  if (engine::Camera* camera = OrthographicMainCamera(); camera && OldorthographicSize > 0)
    camera->SetOrthographicSize(adjustment.orthographicSize);
  for (engine::Canvas* canvas : engine::Canvas::Enabled())
    if (auto* scaler = canvas->Owner().GetComponent<engine::CanvasScaler>())
      scaler->matchWidthOrHeight = adjustment.match;
}

void ClientIdeMessage::OnSceneLoaded() {
  // Recorded before the adjustment overwrites the camera's size. Adjustments start from this
  // recorded value, so repeated ones do not add up.
  if (engine::Camera* camera = OrthographicMainCamera())
    OldorthographicSize = camera->OrthographicSize();
  AdjustCanvasScalers("");
}
