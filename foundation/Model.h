#pragma once
// Base of the template layer's models: reactive state handed to a view-model's Init.
namespace Shared::MVVM {

class Model {
 public:
  virtual ~Model() = default;
  // Releases what the model holds; called when its view-model's object is destroyed.
  virtual void Dispose() {}
};

}  // namespace Shared::MVVM
