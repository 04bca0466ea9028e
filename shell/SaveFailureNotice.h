#pragma once
// One short line on a shell screen (the main screen, the win and lose cards) that tells the
// player their progress is not being kept: a save of the stage progress failed, or the
// preferences could not be written (a full disk, a read-only data folder: the game then plays
// on with its stores in memory and leaves the files as they were). The line shows while that
// holds and hides once saves succeed again; a store that is in memory on purpose (no file)
// is no failure.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SaveFailureNotice : public engine::Behaviour {
 public:
  // Whether the latest save of the progress or of a preference failed, or the preference
  // file could not be opened for writing.
  static bool ProgressNotKept();

  engine::Ref<engine::GameObject> line;  // shown while ProgressNotKept()

  const char* TypeName() const override { return "SaveFailureNotice"; }

 protected:
  void OnWake() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

 private:
  void Refresh();
};
