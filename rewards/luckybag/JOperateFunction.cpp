/*
 * Routes the host's answer to a panel in two steps: AcceptOperate builds the prefab that matches
 * the type, and the scene script's OnStart shows the panel through UIManager. Nothing here opens a
 * panel directly.
 */
#include "rewards/luckybag/JOperateFunction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Resource.h"
#include "host/ClientIdeMessage.h"
#include "rewards/luckybag/FDPanel.h"
#include "rewards/luckybag/FDYPanel.h"
#include "shell/UIManager.h"

namespace {

void Build(const std::string& path, engine::Transform* parent) {
  auto prefab = Resource::LoadPrefab(path);
  if (!prefab) {
    engine::Log::Warning("lucky bag: no event prefab " + path);
    return;
  }
  // Switched on explicitly, so an instance that comes up inactive is shown too.
  if (engine::GameObject* event = prefab->Instantiate(parent)) event->SetActive(true);
}

}  // namespace

void JOperateFunction::OnStart() {
  engine::Ref<JOperateFunction> self(this);
  if (ClientIdeMessage* receiver = ClientIdeMessage::Instance())
    receiver->SetRouteHandler(ClientIdeMessage::Route::callAcceptOperate,
                              [self](const std::string& type) {
                                if (self) self->AcceptOperate(type);
                              });
}

// Clears the route set in OnStart, so the receiver keeps no handler for a destroyed script.
void JOperateFunction::OnDestroy() {
  if (ClientIdeMessage* receiver = ClientIdeMessage::Instance())
    receiver->SetRouteHandler(ClientIdeMessage::Route::callAcceptOperate, nullptr);
}

void JOperateFunction::AcceptOperate(const std::string& type) {
  engine::Log::Info("接收到类型" + type + ",请求显示");
  // JOperate::LBR is the type text to compare with, while the member LBR below is a prefab path;
  // an empty path turns that event off.
  if (type == JOperate::LBR) {
    engine::Log::Info("福袋雨事件处理");
    if (!LBR.empty()) Build(LBR, &OwnerTransform());
  } else if (type == JOperate::RP) {
    engine::Log::Info("随机道具事件处理");
    if (!RP.empty()) Build(RP, &OwnerTransform());
  }
}

void FDScene::OnStart() {
  UIManager::Instance().ShowPanel<FDPanel>();
}

void FDYScene::OnStart() {
  UIManager::Instance().ShowPanel<FDYPanel>();
}

void QuorbelinFDScene::OnStart() {
  UIManager::Instance().ShowPanel<QuorbelinFDPanel>();
}
