#pragma once
// The stage gimmicks as layout components, by their names: "EscalatorPro", "Stair",
// "CarGenerate", "CarItem", "Rotater", "Swing", "KillerGimmick", "BurstEffect" and
// "CreativeManager". Each factory reads the component's fields under their own names (see the
// README for the list); a field of the wrong type or out of range refuses the file as every
// layout field does. A gimmick that is written whole but cannot work (an escalator without its
// eight points, a spawner without templates, a rotater without a body) is built anyway: it
// logs one line naming the file, the entry and its object when it starts, and stands still.
namespace engine {
class ComponentRegistry;
}

void RegisterGimmickComponents(engine::ComponentRegistry& registry);
