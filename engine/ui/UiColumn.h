#pragma once
// Closing the gap a hidden row leaves in a column of controls placed about their parent's
// vertical centre (anchors at mid-height; canvas units, y up).
#include "engine/ui/UiRect.h"

namespace engine {

// Takes `pitch` (canvas units: the row's height and the spacing that goes with it) out of the
// column that is `row`'s parent: the column shrinks by `pitch` about its own centre, the
// children above `row` move down by half of it and those below move up by half, so the spacing
// between the others stays; a negative pitch opens the gap again. Children anchored to the top
// or the bottom edge follow that edge; `row` itself stays where it is (it is the hidden one).
// False, and nothing moves, when the parent has no UiRect. Run before the column is laid out
// or between frames.
bool CloseRowGap(const UiRect& row, float pitch);

}  // namespace engine
