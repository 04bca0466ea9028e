/*
 * Forwards the start and stop of a looped effect to the host as commands; no local sound is
 * touched here.
 */
#include "host/HostAudioMirror.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"

void HostAudioMirror::PlaySound1(const std::string& res) {
  ClientIdeSystem::Control(ClientIde::PlaySound, res);
}

void HostAudioMirror::stopSound1(const std::string& res) {
  ClientIdeSystem::Control(ClientIde::StopSound, res);
}
