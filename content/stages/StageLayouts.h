#pragma once
// The stage and background layouts of assets/: the folders the resource store reads as
// layouts ("Stage/FirstHop", "Bg/House", shared pieces under "Props/"), the skies
// ("Material/Skybox Night.sky"), and the game components a layout may name. The shared
// materials under "Material/" are the renderer's .material files, whose loader the app
// registers. The format is written down in assets/Stage/README.md.
#include "ingame/InGameSceneVM.h"

namespace engine {
class ComponentRegistry;
}

inline constexpr const char* StageFolder = "Stage";        // "Stage/" + StageName
inline constexpr const char* BgFolder = "Bg";              // "Bg/" + BgName
inline constexpr const char* PropsFolder = "Props";        // pieces shared by layouts
inline constexpr const char* MaterialFolder = "Material";  // shared materials and skies
inline constexpr const char* NightSkyPath = InGameSceneVM::NightSkyPath;  // the night sky

// The components a layout may name, with their fields.
void RegisterStageComponents(engine::ComponentRegistry& registry);
// The characters and the recording aid's overlay (prefabs layouts name), the components (in
// the default registry), the layout folders and the sky loader of the default store.
void RegisterStageLayouts();
