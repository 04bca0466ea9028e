#pragma once
// Registers every scene of the game and its samples with the scene manager.
#include <string>

void RegisterScenes();
// The scene the game opens with when --scene is not given.
std::string FirstScene();
