#pragma once
// The sound board's actions, by key and by button. Each entry plays through the game's own
// players (BKMusic for the shell sounds, AudioManager for the template effect and music), so
// the board hears exactly what the screens will. Toggles show their state in their caption.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLabel.h"

class SoundBoardController final : public engine::Behaviour {
 public:
  struct Entry {
    std::string key;                       // input key name ("1", "M")
    std::function<std::string()> caption;  // what the button says now
    std::function<std::string()> press;    // does it; answers what it did, for the log
    bool switches = false;  // turns something on or off rather than playing one sound
  };

  SoundBoardController();

  const std::vector<Entry>& Entries() const { return entries_; }
  // Runs entry `index` (a valid index), logs what it did and refreshes the captions.
  void Press(size_t index);
  // The label showing entry `index`'s caption (set by the view).
  void ShowCaptionOn(size_t index, engine::UiLabel* label);

  const char* TypeName() const override { return "SoundBoardController"; }

 protected:
  void OnUpdate() override;

 private:
  void RefreshCaptions();
  std::string KeyedCaption(size_t index) const;

  std::vector<Entry> entries_;
  std::vector<engine::Ref<engine::UiLabel>> labels_;
  size_t nextVoiceLine_ = 0;
  bool voiceLoopStarted_ = false;
};
