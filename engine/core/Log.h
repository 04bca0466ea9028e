#pragma once
// The engine's log: information, warning and error lines to stderr, and to any sinks a test
// or the desktop console installs. Output can be switched off (the game enables it at start).
#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void Write(LogLevel level, const std::string& line);
  static void Info(const std::string& line) { Write(LogLevel::Info, line); }
  static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
  static void Error(const std::string& line) { Write(LogLevel::Error, line); }
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // stderr echo; sinks always receive lines.
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
};

// Streams values into one log line: LogLine(LogLevel::Info) << "x=" << x;
class LogLine {
 public:
  explicit LogLine(LogLevel level) : level_(level) {}
  ~LogLine() { Log::Write(level_, stream_.str()); }
  template <class T>
  LogLine& operator<<(const T& v) {
    stream_ << v;
    return *this;
  }

 private:
  LogLevel level_;
  std::ostringstream stream_;
};

}  // namespace engine
