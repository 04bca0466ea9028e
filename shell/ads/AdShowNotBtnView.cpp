/*
 * Sends one iconNative request per start and handles no reply itself.
 */
#include "shell/ads/AdShowNotBtnView.h"

#include <string>

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"

void AdShowNotBtnView::OnStart() {
  ClientIdeSystem::Control(ClientIde::iconNative, std::string(IconRequest));
}
