#pragma once
// Registers every scene of the game and its samples with the scene manager.
#include <string>

void RegisterScenes();
// The scene the game opens with when --scene is not given: build position 0, the privacy
// scene.
std::string FirstScene();
