#pragma once
// Building blocks of the shell's panel recipes, in the look of content/widgets: a panel root
// that fills the canvas (optionally dimmed), its content box (the first child, kept inside the
// device's safe area), dialog cards with a ribbon title, pill buttons with an icon, and text in
// the shell language. Recipes build the whole tree with the root inactive and then call
// Finish, so the panel script wakes with every field set, as a loaded asset would.
#include <memory>
#include <string>

#include "content/widgets/Icons.h"
#include "content/widgets/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "shell/BasePanel.h"

namespace panels {

// The shell text: `zh` when the shell language is Chinese, else `en`.
std::string Text(const char* zh, const char* en);

// The game's name in large yellow outlined letters, filling `rect`.
engine::UiLabel* GameTitle(engine::UiRect* rect);

struct PanelRoot {
  engine::GameObject* root;  // inactive until Finish
  engine::UiRect* content;   // the first child: the box that pops in and slides out
};
// A panel named `name` filling `parent`; `dim` lays black at 55 % behind the content.
PanelRoot BeginPanel(engine::Transform* parent, const std::string& name, bool dim);
// Sets the base fields every panel shares, wakes the panel and returns its root.
engine::GameObject* Finish(const PanelRoot& built, BasePanel* panel);

// A dimmed panel (see BeginPanel) with a white card of `size` centred in its content box under
// a ribbon title in the `ribbon` role colours.
struct DialogRoot {
  PanelRoot built;
  engine::Transform* card;
  engine::UiLabel* title;  // on the ribbon
  engine::Vec2 size;       // the card's, canvas units
};
DialogRoot BeginDialog(engine::Transform* parent, const std::string& name, engine::Vec2 size,
                       const std::string& title, widgets::Role ribbon);
// A dialog (see BeginDialog) named after its panel script `Panel`, with the script added.
template <class Panel>
struct Dialog {
  DialogRoot root;
  Panel* panel;
  engine::Transform* card;  // root.card
};
template <class Panel>
Dialog<Panel> BeginDialog(engine::Transform* parent, engine::Vec2 size, const std::string& title,
                          widgets::Role ribbon) {
  const DialogRoot root = BeginDialog(parent, Panel::PanelName, size, title, ribbon);
  return {root, root.built.root->template AddComponent<Panel>(), root.card};
}
// Finishes a dialog (see Finish) and returns its root.
engine::GameObject* Finish(const DialogRoot& dialog, BasePanel* panel);
// Lays the round close button at the card's top-right corner into `close`, last of the card's
// children so it draws over them, then finishes the dialog and returns its root.
engine::GameObject* Finish(const DialogRoot& dialog, BasePanel* panel,
                           engine::Ref<engine::UiButton>& close);
// A bold line of `width` centred at height `y` on a card, empty until set.
engine::UiLabel* BoldLine(engine::Transform* card, float y, float width,
                          float fontSize = widgets::BodySize);
// A grey rounded row of `width` at height `y` on a card with its left-aligned caption; the
// row is the caption's parent.
engine::UiLabel* CheckRow(engine::Transform* card, float y, float width,
                          const std::string& caption);
// A disc of `diameter` in `colour` at `at` with `glyph` in white inside it, `inset` from its rim.
engine::UiImage* GlyphDisc(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                           float diameter, engine::Color colour, widgets::Glyph glyph, float inset);
// The big green check disc of a cleared stage, centred at height `y` on a card.
void ClearBadge(engine::Transform* card, float y);
// A square picture of `side` at `at` showing `sprite` whole (in proportion), taking no pointer.
engine::UiImage* Picture(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                         float side, std::shared_ptr<const engine::UiSprite> sprite);
// A body text block on a card.
engine::UiLabel* BodyText(engine::Transform* parent, engine::Vec2 at, engine::Vec2 size,
                          const std::string& text, float fontSize = widgets::BodySize);

// The glyph of every button that plays a rewarded video.
inline constexpr widgets::Glyph VideoGlyph = widgets::Glyph::Play;

// A pill button with an optional glyph left of its caption.
engine::UiButton* IconButton(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                             engine::Vec2 size, widgets::Role role, const std::string& text,
                             const widgets::Glyph* glyph = nullptr);
// A round button of `diameter` showing `glyph`.
engine::UiButton* RoundButton(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                              float diameter, widgets::Role role, widgets::Glyph glyph);
// A light grey rounded tile of `size` at `at` (an item, a day, a box) that takes no pointer.
engine::UiRect* Tile(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                     engine::Vec2 size);
// A small green round "+" button of `diameter` at `at` (more coins or energy).
engine::UiButton* PlusButton(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                             float diameter);
// A small "⚡-1" badge inside a pill button's right end: the action costs one brawn.
void EnergyCostBadge(engine::UiButton* button);

}  // namespace panels
