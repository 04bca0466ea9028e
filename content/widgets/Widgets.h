#pragma once
// Recipes for the widgets of the game's one look: cards, ribbons, pill buttons with
// a darker bottom edge, counters in pills, a slider, a switch, icons drawn as shapes. Sizes
// are canvas units at the 1080 x 1920 reference; positions are from the parent's centre
// unless a recipe says otherwise.
#include <string>

#include "content/widgets/Palette.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"

namespace widgets {

// The role colours of buttons: face and its darker bottom edge.
struct Role {
  engine::Color face, edge;
};
Role MainRole();       // yellow: the main action
Role ConfirmRole();    // green: rewards and confirmation
Role SecondaryRole();  // blue
Role DangerRole();     // red: close and danger
Role DisabledRole();   // grey

// Text sizes; the text colour is Palette.h's Slate.
constexpr float TitleSize = 72, BodySize = 44, SmallSize = 34;

// A rectangle of `size` at `at` under `parent`.
engine::UiRect* Rect(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                     engine::Vec2 size);
// A rectangle filling `parent`.
engine::UiRect* Fill(engine::Transform* parent, const std::string& name);
// An image that takes the pointer unless told otherwise.
engine::UiImage* Image(engine::UiRect* rect, engine::Color color,
                       engine::ImageShape shape = engine::ImageShape::Rectangle);
// A label filling `rect`, centred both ways unless `align` says otherwise.
engine::UiLabel* Label(engine::UiRect* rect, const std::string& text, float size,
                       engine::Color color, engine::TextAlign align = engine::TextAlign::Center);
// The day sky's vertical gradient on `rect`, from SkyTop down to SkyHorizon; like Image it
// takes the pointer unless told otherwise.
engine::UiImage* SkyImage(engine::UiRect* rect,
                          engine::ImageShape shape = engine::ImageShape::Rectangle);
// White text with a thin dark outline, for coloured backgrounds.
engine::UiLabel* CaptionOnColour(engine::UiRect* rect, const std::string& text, float size);

// A white card with 40-unit corners and a soft shadow; its ribbon title sits on its top edge.
engine::UiRect* Card(engine::Transform* parent, engine::Vec2 at, engine::Vec2 size);
engine::UiRect* Ribbon(engine::UiRect* card, const std::string& title, float width);

// A pill button: a darker edge showing 8 units below the face, an outlined white caption;
// the face takes the pressed and hovered tints, the whole button squashes while held.
struct PillButton {
  engine::UiButton* button;
  engine::UiImage* face;
  engine::UiLabel* caption;
};
PillButton MakePillButton(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                          engine::Vec2 size, Role role, const std::string& text);
// A round button of `diameter` in the `role` colours: a darker edge showing 8 units below the
// face, the whole button squashing while held. Its content goes under `face`.
struct RoundButtonFace {
  engine::UiButton* button;
  engine::UiRect* face;
};
RoundButtonFace MakeRoundButton(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                                float diameter, Role role);
// A round close button (red, white cross) centred at `at`.
engine::UiButton* MakeCloseButton(engine::Transform* parent, engine::Vec2 at);

// A counter pill at the top of the screen: an icon at its left end and a bold number.
struct CounterPill {
  engine::UiRect* root;
  engine::UiRect* icon;  // 96 x 96, for the icon recipes below
  engine::UiLabel* value;
};
CounterPill MakeCounterPill(engine::Transform* parent, const std::string& name, engine::Vec2 at,
                            float width);
void CoinIcon(engine::UiRect* icon);    // gold disc with an inner ring
void EnergyIcon(engine::UiRect* icon);  // yellow lightning bolt on an orange disc
void LockIcon(engine::UiRect* icon);    // shackle over a rounded body

// A thick rounded slider with a gradient fill and a white handle.
engine::UiSlider* MakeSlider(engine::Transform* parent, engine::Vec2 at, float width);
// An on/off switch: grey track with the knob on the left; when on, a green track with the
// knob on the right covers it.
engine::UiToggle* MakeSwitch(engine::Transform* parent, engine::Vec2 at);

}  // namespace widgets
