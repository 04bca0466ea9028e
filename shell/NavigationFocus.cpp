/*
 * Decides each frame who holds the keyboard and pad selection: the top shell panel if there is
 * one, otherwise the current focus screen. A change of holder installs a new navigation scope and
 * picks a selection; the frames between only repair a lost selection under a panel and pass on
 * Space. The two follow functions share top_, screen_ and panelMode_, and each clears the other's
 * holder so that a switch back counts as a change.
 */
#include "shell/NavigationFocus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "shell/UIManager.h"

namespace {

// Accepts null, so callers can pass the current selection without a check.
bool Usable(const engine::UiSelectable* control) {
  return control && control->IsActiveAndEnabled() && control->IsInteractable();
}

// The walk starts at the control's own object, so a control on the root itself counts as inside.
bool Under(const engine::UiSelectable& control, const engine::GameObject& root) {
  for (const engine::Transform* t = &control.OwnerTransform(); t; t = t->Parent())
    if (&t->Owner() == &root) return true;
  return false;
}

}  // namespace

engine::UiSelectable* NavigationFocus::FirstOf(const BasePanel& panel) {
  if (Usable(panel.firstSelection.Get())) return panel.firstSelection.Get();
  for (engine::UiSelectable* control :
       panel.Owner().GetComponentsInChildren<engine::UiSelectable>())
    if (Usable(control)) return control;
  return nullptr;
}

// Pairs whose panel or control is gone are dropped first, which keeps the list from growing as
// panels come and go.
engine::UiSelectable* NavigationFocus::Remembered(const BasePanel* panel) {
  std::erase_if(remembered_, [](const auto& entry) { return !entry.first || !entry.second; });
  for (const auto& [owner, control] : remembered_)
    if (owner.Get() == panel) return control.Get();
  return nullptr;
}

void NavigationFocus::FollowPanel(BasePanel* top) {
  engine::UiSystem* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>();
  if (top != top_.Get() || !panelMode_) {
    panelMode_ = true;
    // The leaving panel's selection must be saved before top_ is replaced, and only if it is
    // usable and really belongs to that panel.
    if (top_ && Usable(ui->Selected()) && Under(*ui->Selected(), top_->Owner())) {
      // Removing the older pair first keeps one entry per panel, so the lookup finds the latest
      // control.
      std::erase_if(remembered_,
                    [this](const auto& entry) { return entry.first.Get() == top_.Get(); });
      remembered_.emplace_back(top_, ui->Selected());
    }
    top_ = top;
    screen_ = nullptr;
    if (top->TakesNavigation) {
      // The scope outlives this call, so it holds a Ref: once the panel is destroyed it admits no
      // control.
      engine::Ref<BasePanel> scope(top);
      ui->SetNavigationScope([scope](const engine::UiSelectable& control) {
        return scope && Under(control, scope->Owner());
      });
      engine::UiSelectable* back = Remembered(top);
      ui->Select(Usable(back) ? back : FirstOf(*top));
    } else {
      ui->SetNavigationScope([](const engine::UiSelectable&) { return false; });
    }
  }
  if (!top->TakesNavigation) {
    if (ui->Selected()) ui->ClearSelection();
    return;
  }
  // The selected control went away (hidden, locked, destroyed): the panel's first again.
  if (!Usable(ui->Selected())) ui->Select(FirstOf(*top));
  if (engine::Input::GetKeyDown(SpaceKey)) ui->Submit();
}

void NavigationFocus::FollowScreen(FocusRequired* screen) {
  engine::UiSystem* ui = engine::Runtime::Get().GetSystem<engine::UiSystem>();
  // Read before the flag is cleared, so leaving a panel counts as a change even when there is no
  // screen before or after, and the panel's scope is lifted.
  const bool fromPanel = panelMode_;
  panelMode_ = false;
  top_ = nullptr;
  if (screen != screen_.Get() || fromPanel) {
    screen_ = screen;
    if (!screen) {
      ui->SetNavigationScope(nullptr);
      return;
    }
    engine::Ref<FocusRequired> scope(screen);
    ui->SetNavigationScope(
        [scope](const engine::UiSelectable& control) { return scope && scope->Owns(control); });
    // A usable selection already inside the screen is kept.
    if (!Usable(ui->Selected()) || !screen->Owns(*ui->Selected())) screen->SelectInitial();
  }
  if (screen && engine::Input::GetKeyDown(SpaceKey)) ui->Submit();
}

// Both follow functions use the UI system unchecked, so this test must come first.
void NavigationFocus::OnUpdate() {
  if (!engine::Runtime::Get().GetSystem<engine::UiSystem>()) return;
  if (BasePanel* top = UIManager::Instance().TopPanel())
    FollowPanel(top);
  else
    FollowScreen(FocusRequired::Current());
}
