#pragma once
// The model of the post-processing switch: nothing to hold yet (see PostProcessingVM).
#include "foundation/Model.h"

class PostProcessingModel : public Shared::MVVM::Model {};
