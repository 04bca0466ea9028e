#pragma once
// Creates, shows and removes the shell's panels. Every panel is built on demand from the
// prefab "UI/" + its class name (PanelName) under one root canvas, built once from "UI/Canvas"
// and kept across scene loads. A panel is registered under its name exactly while it lives
// under the canvas and has not finished hiding; at most one panel of each class lives.
//
// A missing panel asset is one error line naming "UI/" + name and the operation answers null;
// nothing else changes. Structural work only on the main loop.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "shell/BasePanel.h"

class UIManager {
 public:
  static constexpr const char* CanvasPath = "UI/Canvas";
  static constexpr const char* PanelFolder = "UI/";

  // The one manager. The root canvas is built by the first call that needs it and again only
  // when the previous one was freed (a new Runtime).
  static UIManager& Instance();

  // Creates the panel if needed, puts it above every other panel and shows it (its virtual
  // ShowPanel). Null when its asset is missing.
  template <class T>
  T* ShowPanel() {
    return dynamic_cast<T*>(ShowPanel(std::string(T::PanelName)));
  }
  // The live panel, or a new one created inactive (not shown). Null when its asset is missing.
  template <class T>
  T* GetPanel() {
    return dynamic_cast<T*>(GetPanel(std::string(T::PanelName)));
  }
  // Starts the live panel's hide; when it completes the panel is destroyed and unregistered.
  // A panel that is not live: nothing happens.
  template <class T>
  void HidePanel() {
    HidePanel(std::string(T::PanelName));
  }

  // The same by class name, for panels whose class another layer owns.
  BasePanel* ShowPanel(const std::string& name);
  BasePanel* GetPanel(const std::string& name);
  void HidePanel(const std::string& name);

  // The live panel registered under `name`, or null (never creates one).
  BasePanel* Find(const std::string& name) const;
  bool IsLive(const std::string& name) const { return Find(name) != nullptr; }
  size_t LiveCount() const;
  // The class names of the live panels, sorted.
  std::vector<std::string> LiveNames() const;
  // The panel drawn above the others among those shown: live, active and not hiding. Null
  // when there is none (or no canvas yet; this never builds one).
  BasePanel* TopPanel() const;
  // Whether "UI/" + name is an asset of the resource store.
  static bool HasPanelAsset(const std::string& name);

  engine::Transform* canvasTrans();

 private:
  UIManager() = default;
  // Loads, instantiates and registers the panel; null (logged) when its asset is missing or
  // holds no panel of that name.
  BasePanel* Create(const std::string& name);

  engine::Ref<engine::Transform> canvas_;
  std::map<std::string, engine::Ref<BasePanel>> panelDic;
};
