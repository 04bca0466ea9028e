#pragma once
// A spectator as a prefab recipe, registered at "Character/Spectator": a standing figure of
// rounded segments in the game's look (blue shirt, slate trousers) with no body or collider,
// whose upper body and head follow the player's head (FigureAnimator, LookAtController).
// It stands with its feet on its parent's origin and faces its parent's forward axis.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

inline constexpr const char* SpectatorPath = "Character/Spectator";

// Builds the figure under `parent`; returns its root "Spectator".
engine::GameObject* BuildSpectator(engine::Transform* parent);
void RegisterSpectator();
