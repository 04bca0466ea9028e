#pragma once
#include "engine/core/Behaviour.h"

// A scene marker script with no behaviour.
class ListExtension : public engine::Behaviour {};
