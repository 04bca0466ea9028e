/*
 * Keeps one process-wide maker and builds initialised vibrators from it; replacing the maker
 * leaves vibrators already handed out as they are.
 */
#include "host/VibratorFactory.h"

#include <utility>

#include "host/EmptyVibrator.h"

namespace {
VibratorFactory::Maker maker;
}  // namespace

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
  std::unique_ptr<IVibrate> vibrator = maker ? maker() : nullptr;
  // Also covers a maker that returns null, so callers may dereference the result.
  if (!vibrator) vibrator = std::make_unique<EmptyVibrator>();
  vibrator->Initialize();
  return vibrator;
}

void VibratorFactory::SetMaker(Maker m) {
  maker = std::move(m);
}
