#pragma once
// The state machine of one run: built NotStarted, switched to Playing, ended Clear or Fail.
// Fail is final.
enum class InGameState : int { NotStarted = 0, Playing = 1, Clear = 2, Fail = 3 };

inline const char* InGameStateName(InGameState state) {
  switch (state) {
    case InGameState::NotStarted:
      return "NotStarted";
    case InGameState::Playing:
      return "Playing";
    case InGameState::Clear:
      return "Clear";
    case InGameState::Fail:
      return "Fail";
  }
  return "NotStarted";
}
