#pragma once
#include "engine/core/Behaviour.h"

namespace Shared::MVVM {

// A script that can be shown and hidden; both do nothing in the base.
class View : public engine::Behaviour {
 public:
  virtual void Show() {}
  virtual void Hide() {}
};

}  // namespace Shared::MVVM
