#pragma once
// The recording aid's overlay as a prefab at "UI/CreativeOverlay": a canvas over everything
// with a marker "TouchPoint" (off until the pointer is held) holding the three styles "Hand",
// "GreenPencil" and "YellowPencil", each drawn so that its tip sits on the marker's pivot.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

inline constexpr const char* CreativeOverlayPath = "UI/CreativeOverlay";

engine::GameObject* BuildCreativeOverlay(engine::Transform* parent);
