#pragma once
// The template home screen's model: it holds no state of its own.
#include "foundation/Model.h"

class HomeSceneModel : public Shared::MVVM::Model {};
