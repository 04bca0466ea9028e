/*
 * Maps panel names to panels under one lasting canvas. Showing or getting a panel looks it up with
 * Find and falls back to Create, which registers it only after the asset has proved to hold the
 * right class. Hiding leaves the entry in place until the panel reports that its hide is over, and
 * only then unregisters and destroys it.
 */
#include "shell/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRect.h"
#include "foundation/Resource.h"

UIManager& UIManager::Instance() {
  static UIManager instance;
  return instance;
}

// Call this rather than reading canvas_ when a canvas is needed: it rebuilds a freed one, and
// falls back to a plain canvas if the asset is missing.
engine::Transform* UIManager::canvasTrans() {
  if (canvas_) return canvas_.Get();
  panelDic.clear();  // the panels lived under the freed canvas
  engine::GameObject* root = nullptr;
  if (auto prefab = Resource::LoadPrefab(CanvasPath)) {
    root = prefab->Instantiate(nullptr);
  } else {
    engine::Log::Error(std::string("UIManager: no asset ") + CanvasPath +
                       "; using a plain 1080 x 1920 canvas");
    root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::UiRect>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
  }
  engine::SceneManager::KeepAcrossLoads(root);
  canvas_ = &root->GetTransform();
  return canvas_.Get();
}

// An entry may outlast its panel, so a freed panel or one already asked to be destroyed counts as
// absent; Create then overwrites the entry.
BasePanel* UIManager::Find(const std::string& name) const {
  auto it = panelDic.find(name);
  if (it == panelDic.end()) return nullptr;
  BasePanel* panel = it->second.Get();
  return panel && !panel->IsDestroyRequested() ? panel : nullptr;
}

size_t UIManager::LiveCount() const {
  size_t count = 0;
  for (const auto& [name, panel] : panelDic) count += Find(name) != nullptr;
  return count;
}

std::vector<std::string> UIManager::LiveNames() const {
  std::vector<std::string> names;
  for (const auto& [name, panel] : panelDic)
    if (Find(name)) names.push_back(name);
  return names;
}

BasePanel* UIManager::TopPanel() const {
  const engine::Transform* canvas = canvas_.Get();
  if (!canvas) return nullptr;
  // Later siblings draw on top, so the search runs from the last child down. The index is signed
  // so that it can pass below zero and end the loop, also on an empty canvas.
  for (int i = static_cast<int>(canvas->ChildCount()) - 1; i >= 0; --i) {
    auto* panel = canvas->Child(i)->Owner().GetComponent<BasePanel>();
    if (panel && Find(panel->Name()) == panel && panel->Owner().ActiveInHierarchy() &&
        !panel->IsHiding())
      return panel;
  }
  return nullptr;
}

bool UIManager::HasPanelAsset(const std::string& name) {
  return Resource::LoadPrefab(PanelFolder + name) != nullptr;
}

BasePanel* UIManager::Create(const std::string& name) {
  const std::string path = PanelFolder + name;
  auto prefab = Resource::LoadPrefab(path);
  if (!prefab) {
    engine::Log::Error("UIManager: no panel asset " + path);
    return nullptr;
  }
  // Fetched after the asset check, so a missing panel does not cause a canvas to be built.
  engine::Transform* canvas = canvasTrans();
  engine::GameObject* object = prefab->Instantiate(canvas);
  if (!object) {
    engine::Log::Error("UIManager: the panel asset " + path + " built nothing");
    return nullptr;
  }
  if (object->GetTransform().Parent() != canvas) object->GetTransform().SetParent(canvas, false);
  object->GetTransform().SetAsLastSibling();
  BasePanel* panel = object->GetComponent<BasePanel>();
  // Checked before registration, so a wrong asset is destroyed without touching panelDic.
  if (!panel || name != panel->Name()) {
    engine::Log::Error("UIManager: the panel asset " + path + " holds no " + name);
    engine::GameObject::Destroy(object);
    return nullptr;
  }
  panelDic[name] = panel;
  return panel;
}

// A panel that is still fading out is found here and reused, so no second one is created beside
// it.
BasePanel* UIManager::ShowPanel(const std::string& name) {
  BasePanel* panel = Find(name);
  if (panel)
    panel->OwnerTransform().SetAsLastSibling();
  else if (!(panel = Create(name)))
    return nullptr;
  panel->ShowPanel();
  return panel;
}

// Only a newly created panel is made inactive; a live one is returned as it is, shown or not.
BasePanel* UIManager::GetPanel(const std::string& name) {
  if (BasePanel* panel = Find(name)) return panel;
  BasePanel* panel = Create(name);
  if (panel) panel->Owner().SetActive(false);
  return panel;
}

void UIManager::HidePanel(const std::string& name) {
  BasePanel* panel = Find(name);
  if (!panel) return;
  engine::Ref<BasePanel> ref(panel);
  // Runs after the fade, when the panel may be gone or the name may belong to a newer one.
  // Comparing the entry with ref keeps a newer panel registered, and testing ref avoids destroying
  // an object that no longer exists.
  panel->HidePanel([this, ref, name] {
    auto it = panelDic.find(name);
    if (it != panelDic.end() && it->second.Get() == ref.Get()) panelDic.erase(it);
    if (ref) engine::GameObject::Destroy(&ref->Owner());
  });
}
