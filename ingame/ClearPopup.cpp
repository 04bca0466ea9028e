/*
 * Hands the next button and its own object to the shared reload wiring.
 */
#include "ingame/ClearPopup.h"

#include "ingame/SceneReload.h"

void ClearPopup::OnStart() {
  ReloadOnClick(_nextBtn, &Owner());
}
