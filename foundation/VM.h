#pragma once
// Base of the template layer's view-models. Init(model) stores the model, then binds the view
// to it (Bind), then routes input to it (SetEvent), in that order. When the view-model's
// object is destroyed, the model is disposed (when Init gave one).
#include <memory>

#include "engine/core/Behaviour.h"
#include "foundation/Model.h"

namespace Shared::MVVM {

template <class TModel>
class VM : public engine::Behaviour {
 public:
  virtual void Init(std::shared_ptr<TModel> prop) {
    _prop = std::move(prop);
    Bind();
    SetEvent();
  }
  const std::shared_ptr<TModel>& GetModel() const { return _prop; }

 protected:
  virtual void Bind() {}
  virtual void SetEvent() {}
  void OnDestroy() final {
    if (_prop) _prop->Dispose();
  }

  std::shared_ptr<TModel> _prop;
};

}  // namespace Shared::MVVM
