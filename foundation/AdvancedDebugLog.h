#pragma once
// A logging front end that forwards messages unchanged to the engine's log: any value is
// written as its text. The context object of the two-argument forms names where a line came
// from for a reader with an object view; the engine's log has none, so the line is the
// message alone.
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

class AdvancedDebugLog {
 public:
  template <class T>
  static void Log(const T& Message) {
    engine::Log::Info(Text(Message));
  }
  template <class T>
  static void Log(const T& Message, const engine::Object* /*Context*/) {
    engine::Log::Info(Text(Message));
  }
  template <class T>
  static void LogWarning(const T& Message) {
    engine::Log::Warning(Text(Message));
  }
  template <class T>
  static void LogWarning(const T& Message, const engine::Object* /*Context*/) {
    engine::Log::Warning(Text(Message));
  }
  template <class T>
  static void LogError(const T& Message) {
    engine::Log::Error(Text(Message));
  }
  template <class T>
  static void LogError(const T& Message, const engine::Object* /*Context*/) {
    engine::Log::Error(Text(Message));
  }
  // Information lines, without prefix or colour.
  template <class T>
  static void DBLog(const T& Message) {
    engine::Log::Info(Text(Message));
  }
  template <class T>
  static void AdLog(const T& Message) {
    engine::Log::Info(Text(Message));
  }

 private:
  template <class T>
  static std::string Text(const T& value) {
    std::ostringstream text;
    text << std::boolalpha << value;
    return text.str();
  }
};
