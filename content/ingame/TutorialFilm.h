#pragma once
// The tutorial film of the template tutorial panel: four pictures of the mannequin (squat,
// take-off, tuck, landing), each with a caption, looping. The clips take their captions from
// the text table's Japanese or English column.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "ingame/TutorialClip.h"

class TutorialVideoPlayer;

namespace ingame_content {

// The film's screen at `at` (from the parent's centre), `size` canvas units.
TutorialVideoPlayer* BuildTutorialFilm(engine::Transform* parent, engine::Vec2 at,
                                       engine::Vec2 size);
// The clip for the template language "jp" or "en" (any other code: English).
std::shared_ptr<const TutorialClip> TutorialClipFor(const std::string& language);

}  // namespace ingame_content
