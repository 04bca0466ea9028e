/*
 * Writes a run as input-script text with a commented header, and reads such text back, refusing it
 * whole at the first problem. Parse goes from the outside in: size, encoding and end line, then
 * the script loader for the event lines, then the header, and last a check that the loaded events
 * are presses and releases. Text and Parse must agree on the header keys and the end line, or a
 * written replay cannot be read again.
 */
#include "ingame/RunReplay.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "engine/core/FileReader.h"
#include "engine/core/Utf8.h"
#include "engine/input/ScriptedInput.h"

namespace {

// Text: UTF-8 that decodes without a replacement, and no control character but tab, line
// feed and carriage return.
bool IsText(std::string_view text) {
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count as
  // control characters.
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  // A replacement character that was properly encoded in the text is refused too, as it looks the
  // same after decoding.
  return engine::DecodeUtf8(text).find(U'\uFFFD') == std::u32string::npos;
}

// The last line that is not blank.
std::string_view LastLine(std::string_view text) {
  // For "a\n# end\r\n" the last non-blank is at 6 and the line feed before it at 1, so five
  // characters from 2 are returned: "# end".
  const size_t end = text.find_last_not_of(" \t\r\n");
  if (end == std::string_view::npos) return {};
  const size_t start = text.find_last_of('\n', end);
  return text.substr(start == std::string_view::npos ? 0 : start + 1,
                     end + 1 - (start == std::string_view::npos ? 0 : start + 1));
}

// The whole string has to be used up, so "60fps", "60 " and an empty value fail, as does a number
// too large for T.
template <class T>
bool Number(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string RunReplay::Script() const {
  std::string out;
  char line[64];
  for (const Event& e : events) {
    // Four decimals move a time by at most 0.00005 s, well inside the half frame of 0.0005 s at
    // 1000 fps, the highest rate Parse accepts.
    std::snprintf(line, sizeof line, "%.4f %s\n", e.seconds, e.press ? "press" : "release");
    out += line;
  }
  return out;
}

std::string RunReplay::Text() const {
  std::string out = std::string(FirstLine) + "\n# stage: " + stage + "\n# version: " + version +
                    "\n# seed: " + std::to_string(seed) + "\n# fps: " + std::to_string(fps) + "\n";
  if (!result.empty()) out += "# expect: " + result + " " + std::to_string(score) + "\n";
  return out + Script() + EndLine + "\n";
}

std::optional<RunReplay> RunReplay::Parse(const std::string& text, const std::string& sourceName,
                                          std::string& error) {
  auto refuse = [&](const std::string& why) -> std::optional<RunReplay> {
    error = sourceName + ": " + why;
    return std::nullopt;
  };
  // Comes first, so the scans and the script loader work only on text of bounded size.
  if (text.size() > MaxBytes)
    return refuse("not a replay: larger than " + std::to_string(MaxBytes >> 20) + " MiB");
  if (!IsText(text)) return refuse("not a replay: not text");
  if (LastLine(text) != EndLine) return refuse("the replay is cut off (no \"# end\" line)");
  engine::ScriptedInput script;
  std::string problem;
  if (!script.LoadText(text, sourceName, problem)) {
    // The loader was given sourceName itself, so its message goes out without the prefix that
    // refuse adds.
    error = problem;
    return std::nullopt;
  }
  RunReplay replay;
  bool hasStage = false, hasVersion = false, hasSeed = false, hasFps = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // getline splits at the line feed only; a carriage return left at the end would make the seed
    // and fps fail to parse.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto value = [&line](const std::string& key, std::string& out) {
      const std::string prefix = "# " + key + ": ";
      // Matches at the start of the line only: "# fps: 60" gives "60" for the key "fps".
      if (line.rfind(prefix, 0) != 0) return false;
      out = line.substr(prefix.size());
      return true;
    };
    std::string v;
    if (value("stage", v)) {
      replay.stage = v;
      // A repeated header line replaces the earlier one, so an empty stage further down leaves the
      // replay without a stage.
      hasStage = !v.empty();
    } else if (value("version", v)) {
      replay.version = v;
      hasVersion = !v.empty();
    } else if (value("seed", v)) {
      if (!(hasSeed = Number(v, replay.seed))) return refuse("bad seed '" + v + "'");
    } else if (value("fps", v)) {
      // RunClock divides by the frame rate, so zero must not get through.
      hasFps = Number(v, replay.fps) && replay.fps > 0 && replay.fps <= 1000;
      if (!hasFps) return refuse("bad fps '" + v + "' (1..1000)");
    } else if (value("expect", v)) {
      std::istringstream words(v);
      // The expected result is optional, and one without a number keeps a score of 0.
      words >> replay.result >> replay.score;
    }
  }
  // Checked after the loop because header lines are accepted anywhere in the text, even after
  // events.
  if (!hasStage) return refuse("the replay names no stage (\"# stage: NAME\")");
  if (!hasVersion) return refuse("the replay names no game version (\"# version: V\")");
  if (!hasSeed) return refuse("the replay has no seed (\"# seed: S\")");
  if (!hasFps) return refuse("the replay has no frame rate (\"# fps: N\")");
  for (const engine::ScriptedInput::Timed& t : script.Events()) {
    // A press comes out of the script as Space going down and a release as Space going up; other
    // input the loader accepts is turned away here.
    if (t.event.name != "Space" || (t.event.kind != engine::InputEvent::Kind::KeyDown &&
                                    t.event.kind != engine::InputEvent::Kind::KeyUp))
      return refuse("a replay holds press and release events only");
    replay.events.push_back({t.time, t.event.kind == engine::InputEvent::Kind::KeyDown});
  }
  return replay;
}

std::optional<RunReplay> RunReplay::Read(const std::string& path, std::string& error) {
  std::string text;
  // The limit is passed to the reader as well, so it applies before Parse sees the text.
  if (!engine::FileReader::Read(path, text, error, MaxBytes)) return std::nullopt;
  return Parse(text, path, error);
}
