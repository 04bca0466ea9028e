#pragma once
// What the shell's game, win and lose panels read of the in-game HUD's view-model, which lives
// in the in-game layer (the shell never includes it). The view-model implements this interface
// and sits on the scene object named ScriptsObject; the panels find it there.
#include <string>

class IInGameUI {
 public:
  static constexpr const char* ScriptsObject = "Scripts";

  virtual ~IInGameUI() = default;
  // The score shown last by the HUD (the run's score, truncated).
  virtual int GetScore() const = 0;
  // The stage's clear score.
  virtual int GetClearScore() const = 0;
  // The stage's stored best score, as the result found it (0 before a result).
  virtual int GetBestScore() const = 0;
  // Whether the stage has a boss.
  virtual bool StageHasBoss() const = 0;
  // Whether a clearing run of this stage can be shown, and showing it: the stage plays that
  // run by itself, costing and counting nothing, and the lose card comes back. None here.
  virtual bool CanShowMe() const { return false; }
  virtual void ShowMe() {}
  // A few words the card shows in place of "show me" while a run to show is being looked
  // for ("Finding a run...") or after none was found; empty otherwise.
  virtual std::string ShowMeNote() const { return {}; }
  // Whether "show me" can be pressed now (not while looking, nor after the look failed).
  virtual bool ShowMeReady() const { return true; }
  // Stops looking for a run to show: the card was left.
  virtual void CancelShowMe() {}

  // The view-model on the scene object "Scripts"; null when there is none.
  static IInGameUI* Find();
};
