#pragma once
// A logging front end that wraps messages in the rich-text colour tag the log display reads
// ("<color=olive>...</color>"). Writes to the engine's log, which the game manager enables.
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

class GRDebug {
 public:
  enum class Color {
    Black,
    Blue,
    Brown,
    Cyan,
    Darkblue,
    Green,
    Grey,
    Lightblue,
    Lime,
    Magenta,
    Maroon,
    Navy,
    Olive,
    Orange,
    Purple,
    Red,
    Teal,
    Yellow,
  };

  // An information line: `msg` in colour `col`.
  static void Log(const std::string& msg, Color col);
  // An error line in Red.
  static void LogError(const std::string& msg);
  // An information line in Maroon.
  static void DBLog(const std::string& msg);
  // An information line "[AdService] msg" in Olive.
  static void AdLog(const std::string& msg);
  // An information line of the values' texts joined by ", " (no colour).
  template <class... Args>
  requires(sizeof...(Args) > 0 && (!std::is_same_v<std::decay_t<Args>, Color> &&
                                   ...)) static void Log(const Args&... args) {
    std::ostringstream line;
    line << std::boolalpha;
    const char* separator = "";
    ((line << separator << args, separator = ", "), ...);
    engine::Log::Info(line.str());
  }

 private:
  // "<color=" + the colour's name in lower case + ">" + msg + "</color>".
  static std::string ColorText(const std::string& msg, Color col);
};
