#pragma once
// The wears a character can put on, as small shapes on its head and back (0 a top hat, 1
// sunglasses, 2 a cape, 3 a crown; colours from the shop's catalogue), all hidden, and the
// WornOutfit that shows the worn one and paints the worn skin when the character starts.
#include <vector>

namespace engine {
class GameObject;
}

struct CharacterParts {
  engine::GameObject* character;
  engine::GameObject* head;
  engine::GameObject* torso;
  std::vector<engine::GameObject*> body;  // torso, thighs, shins, arms
  engine::GameObject* hips;
  std::vector<engine::GameObject*> feet;
};

// Builds the wears under the head and torso and adds the WornOutfit to the character.
void DressCharacter(const CharacterParts& parts);
