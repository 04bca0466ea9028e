/*
 * Hands the retry button and its own object to the shared reload wiring.
 */
#include "ingame/GameOverPopup.h"

#include "ingame/SceneReload.h"

void GameOverPopup::OnStart() {
  ReloadOnClick(_retryBtn, &Owner());
}
