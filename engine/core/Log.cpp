/*
 * Prints each log line to stderr while the console is on and then hands it to the installed sinks.
 * One mutex guards the sink map, the console switch and the id counter; ids count up from 1 and
 * are not reused.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
std::map<int, Log::Sink>& Sinks() {
  static std::map<int, Log::Sink> sinks;
  return sinks;
}
bool consoleEnabled = true;
int nextSinkId = 1;
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warn] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  std::map<int, Sink> sinks;
  {
    std::lock_guard lock(LogMutex());
    if (consoleEnabled) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    // The sinks run from a copy after the lock is released, so a sink may call RemoveSink without
    // deadlocking on this non-recursive mutex.
    sinks = Sinks();
  }
  for (auto& [id, sink] : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  int id = nextSinkId++;
  Sinks()[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(LogMutex());
  Sinks().erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(LogMutex());
  consoleEnabled = enabled;
}

bool Log::ConsoleEnabled() {
  std::lock_guard lock(LogMutex());
  return consoleEnabled;
}

}  // namespace engine
