/*
 * Connects host messages to the ad views of the current scene. A record message is parsed first
 * and then handed to the view found at that moment; hide and visibility messages go straight to
 * the view. The handlers keep no pointer to a view, so they hold no state between messages.
 */
#include "shell/ads/NativeAdRoutes.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "host/ClientIdeMessage.h"
#include "host/HostText.h"
#include "host/QVXNaviteAdData.h"
#include "shell/ads/ADCanvasIconInfo.h"
#include "shell/ads/ADCanvasInfo.h"
#include "shell/ads/JADMask.h"

namespace {

// Both texts ask for the missing ad prefab to be added; they are logged when a lookup finds no
// view.
constexpr const char* NoView = "请添加广告预制体";
constexpr const char* NoIconView = "请添加ICON广告预制体";

// Problems do not by themselves reject a record: when Parse still returns one, they are logged as
// a warning and the record is used. `failure` only starts the log line for a record that could not
// be read.
std::optional<QVXNaviteAdData> ReadRecord(const std::string& text, const char* failure) {
  engine::Log::Info("接受到调用命令================>" + HostText::Excerpt(text));
  std::string problems;
  std::optional<QVXNaviteAdData> record = QVXNaviteAdData::Parse(text, problems);
  if (!record)
    engine::Log::Warning(std::string(failure) + " (" + problems + ")");
  else if (!problems.empty())
    engine::Log::Warning("native ad record: " + HostText::Excerpt(problems));
  return record;
}

template <class View>
void ShowOn(const std::string& text, const char* failure, const char* noView) {
  // Parsing comes before the lookup, so an unreadable record is logged even in a scene without the
  // view.
  const std::optional<QVXNaviteAdData> record = ReadRecord(text, failure);
  if (!record) return;
  if (View* view = engine::GameObject::FindComponent<View>())
    view->showNativeAD(*record);
  else
    engine::Log::Warning(noView);
}

template <class View>
void Hide(const char* noView) {
  // Uses the close that sends no report, since the host itself asked for the hide.
  if (View* view = engine::GameObject::FindComponent<View>())
    view->onCallNativeClose();
  else
    engine::Log::Warning(noView);
}

}  // namespace

void NativeAdRoutes::Install(ClientIdeMessage& receiver) {
  using Route = ClientIdeMessage::Route;
  receiver.SetRouteHandler(Route::callNaviteData, [](const std::string& text) {
    ShowOn<ADCanvasInfo>(text, "原生加载失败", NoView);
  });
  receiver.SetRouteHandler(Route::callIconNaviteData, [](const std::string& text) {
    ShowOn<ADCanvasIconInfo>(text, "原生ICON加载失败", NoView);
  });
  receiver.SetRouteHandler(Route::hideNavite,
                           [](const std::string&) { Hide<ADCanvasInfo>(NoView); });
  receiver.SetRouteHandler(Route::hideIconNavite,
                           [](const std::string&) { Hide<ADCanvasIconInfo>(NoIconView); });
  receiver.SetRouteHandler(Route::IconSetActive, [](const std::string& type) {
    if (auto* view = engine::GameObject::FindComponent<ADCanvasIconInfo>())
      view->setIconShow(type);
    else
      engine::Log::Warning(NoIconView);
  });
  // A scene without a mask is passed over without a warning, unlike the view routes.
  receiver.SetRouteHandler(Route::abMask, [](const std::string&) {
    if (auto* mask = engine::GameObject::FindComponent<JADMask>()) mask->Hide();
  });
}
