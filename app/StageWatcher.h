#pragma once
// --watch, for whoever writes stages: while a game scene runs, the layout files of its stage
// and background ("Stage/<StageName>.json", "Bg/<BgName>.json" under the asset folder) are
// looked at twice a second, and on a change (or the key ReloadKey) read again, with the props
// they include (the store forgets the files it read). When both read,
// they replace the store's layouts and the scene is built again from them, its camera starting
// where the old one was and easing from there to the stage's shot; when one does not, its
// error (file and field, as the layout reader names them) shows on screen and the last good
// stage stays, until a later change reads.
//
// Lives on a persistent object of its own (Create), with its own canvas for the error.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLabel.h"

class StageWatcher : public engine::Behaviour {
 public:
  static constexpr const char* ReloadKey = "F5";
  static constexpr double LookSeconds = 0.5;  // real time between looks at the files

  static StageWatcher* Create();

  // Looks at the files now (as every LookSeconds); `force` reads them even unchanged.
  void Look(bool force);
  // The error on screen; empty while the stage reads.
  const std::string& Error() const { return error_; }
  // Scenes built from changed files so far.
  int Reloads() const { return reloads_; }

  const char* TypeName() const override { return "StageWatcher"; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowError(const std::string& error);

  std::map<std::string, std::filesystem::file_time_type> seen_;  // resource path -> time
  engine::Ref<engine::UiLabel> label_;
  std::string error_;
  double lastLook_ = 0;
  int reloads_ = 0;
  int loaded_ = -1;  // the scene-loaded listener that places the carried camera
};
