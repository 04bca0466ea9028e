#pragma once
// The stage and background layouts of assets/: the folders the resource store reads as
// layouts ("Stage/FirstHop", "Bg/House", shared pieces under "Props/") and as materials
// ("Material/Skybox Night"), and the game components a layout may name. The format is
// written down in assets/Stage/README.md.
#include "ingame/InGameSceneVM.h"

namespace engine {
class ComponentRegistry;
}

inline constexpr const char* StageFolder = "Stage";  // "Stage/" + StageName
inline constexpr const char* BgFolder = "Bg";        // "Bg/" + BgName
inline constexpr const char* PropsFolder = "Props";  // pieces shared by layouts
inline constexpr const char* MaterialFolder = "Material";
inline constexpr const char* NightSkyPath = InGameSceneVM::NightSkyPath;  // the night sky

// The components a layout may name, with their fields.
void RegisterStageComponents(engine::ComponentRegistry& registry);
// The characters, the components (in the default registry) and the layout and material
// folders of the default store.
void RegisterStageLayouts();
