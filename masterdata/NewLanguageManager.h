#pragma once
// The shell layer's language: Chinese or English, chosen once per process from the device
// language (DeviceLanguage::ForProcess) by the first manager that wakes; a manager made after
// it was destroyed takes the same language again, and pushed into every
// LanguageImageComponent and LanguageTextComponent after each completed scene load. Shell panels
// read mLanguage to pick their own Chinese or English texts.
//
// Debug builds only: the R key erases every stored preference (logged), for testing first runs.
#include "engine/core/Behaviour.h"
#include "masterdata/Language.h"

namespace engine {
class Scene;
}

class NewLanguageManager : public engine::Behaviour {
 public:
  // The shell language of the whole process; English until the first manager wakes.
  static inline Language mLanguage = Language::English;
  // True while a manager holds the process (a later copy then destroys itself on waking).
  static inline bool isLoad = false;
  Language initLanguage = Language::Chinese;  // carried; nothing reads it

  // Puts mLanguage into every language image, then every language text, active or not.
  static void ChangLanguge();
  void loadedEve(engine::Scene& scene);

  const char* TypeName() const override { return "NewLanguageManager"; }

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool claimed_ = false;
  int loadedListener_ = -1;
};
