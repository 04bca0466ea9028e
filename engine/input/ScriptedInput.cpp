#include "engine/input/ScriptedInput.h"

#include <fstream>
#include <sstream>

namespace engine {

void ScriptedInput::Add(double time, InputEvent event) {
  events_.push_back({time, std::move(event)});
}

bool ScriptedInput::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be opened";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path, error);
}

bool ScriptedInput::LoadText(const std::string& text, const std::string& sourceName,
                             std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  double last = 0;
  using K = InputEvent::Kind;
  while (std::getline(lines, line)) {
    ++number;
    auto fail = [&](const std::string& why) {
      error = sourceName + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    double time;
    try {
      size_t used = 0;
      time = std::stod(first, &used);
      if (used != first.size() || time < 0) return fail("bad time '" + first + "'");
    } catch (...) {
      return fail("bad time '" + first + "'");
    }
    if (time < last) return fail("events must be in time order");
    last = time;
    std::string kind;
    if (!(words >> kind)) return fail("missing event");
    InputEvent e{K::KeyDown, "", 0, Vec2(0), 0};
    auto readXY = [&] { return static_cast<bool>(words >> e.position.x >> e.position.y); };
    if (kind == "press" || kind == "release") {
      e.kind = kind == "press" ? K::KeyDown : K::KeyUp;
      e.name = "Space";
    } else if (kind == "key-down" || kind == "key-up") {
      e.kind = kind == "key-down" ? K::KeyDown : K::KeyUp;
      if (!(words >> e.name)) return fail(kind + " needs a key name");
    } else if (kind == "pointer-down" || kind == "pointer-up" || kind == "pointer-move") {
      e.kind = kind == "pointer-down" ? K::PointerDown
               : kind == "pointer-up" ? K::PointerUp
                                      : K::PointerMove;
      if (!readXY()) return fail(kind + " needs X Y");
    } else if (kind == "touch-down" || kind == "touch-move" || kind == "touch-up") {
      e.kind = kind == "touch-down"   ? K::TouchDown
               : kind == "touch-move" ? K::TouchMove
                                      : K::TouchUp;
      if (!(words >> e.id) || !readXY()) return fail(kind + " needs ID X Y");
    } else if (kind == "pad-down" || kind == "pad-up") {
      e.kind = kind == "pad-down" ? K::PadDown : K::PadUp;
      int n;
      if (!(words >> n) || n < 0) return fail(kind + " needs a button number");
      e.name = std::to_string(n);
    } else {
      return fail("unknown event '" + kind + "'");
    }
    std::string extra;
    if (words >> extra) return fail("unexpected '" + extra + "'");
    Add(time, e);
  }
  return true;
}

void ScriptedInput::FeedDue(double now) {
  while (next_ < events_.size() && events_[next_].time <= now + 1e-9)
    Input::Feed(events_[next_++].event);
}

}  // namespace engine
