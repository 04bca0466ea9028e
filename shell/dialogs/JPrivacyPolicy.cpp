/*
 * Loads the start scene as soon as the script starts, and maps two host messages to scene loads.
 * The handlers sit on the receiver and not on a script, so they also work when no JPrivacyPolicy
 * is alive.
 */
#include "shell/dialogs/JPrivacyPolicy.h"

#include "engine/assets/Preferences.h"
#include "engine/core/SceneManager.h"
#include "host/ClientIde.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "shell/dialogs/JPP.h"
#include "shell/scenes/ShellScenes.h"

void JPrivacyPolicy::OnStart() {
  openGame();
}

void JPrivacyPolicy::showPP() {
  ClientIdeSystem::Control(ClientIde::Yscl);
}

void JPrivacyPolicy::onExit() {
  ClientIdeSystem::Control(ClientIde::Quit);
}

void JPrivacyPolicy::onEnter() {
  // Uses JPP's own key and value, so agreeing here also lets JPP skip its policy page.
  engine::Preferences::SetString(JPP::AgreeKey, JPP::Agreed);
  openGame();
}

void JPrivacyPolicy::openGame() {
  engine::SceneManager::Load(ShellScenes::StartSceneIndex);
}

void JPrivacyPolicy::showPPScene() {
  engine::SceneManager::Load(ShellScenes::Privacy);
}

void JPrivacyPolicy::InstallRoutes() {
  ClientIdeMessage* receiver = ClientIdeMessage::Instance();
  // Without a receiver nothing is installed and nothing retries later.
  if (!receiver) return;
  receiver->SetRouteHandler(ClientIdeMessage::Route::callSHowPP, [](const std::string& j) {
    // Looked up for each message, since a captured script could be gone after a scene change.
    JPrivacyPolicy* policy = engine::GameObject::FindComponent<JPrivacyPolicy>();
    if (j == "jump") {
      if (policy)
        policy->openGame();
      else
        engine::SceneManager::Load(ShellScenes::StartSceneIndex);
    } else if (policy) {
      policy->showPPScene();
    } else {
      engine::SceneManager::Load(ShellScenes::Privacy);
    }
  });
  receiver->SetRouteHandler(ClientIdeMessage::Route::OpenPrivacyPolicy, [](const std::string&) {
    engine::SceneManager::Load(ShellScenes::Privacy);
  });
}
