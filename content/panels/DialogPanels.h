#pragma once
// Recipes of the shell's dialogs: "UI/ExitPanel", "UI/LogoutPanel", "UI/SidebarPanel",
// "UI/MsgPanel", "UI/TipsPanel".
#include "engine/core/GameObject.h"

namespace panels {
engine::GameObject* BuildExitPanel(engine::Transform* parent);
engine::GameObject* BuildLogoutPanel(engine::Transform* parent);
engine::GameObject* BuildSidebarPanel(engine::Transform* parent);
engine::GameObject* BuildMsgPanel(engine::Transform* parent);
engine::GameObject* BuildTipsPanel(engine::Transform* parent);
// "UI/SettingPanel": the music switch, the contact e-mail, quit and log out.
engine::GameObject* BuildSettingPanel(engine::Transform* parent);
}  // namespace panels
