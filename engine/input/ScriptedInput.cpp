/*
 * Plays timed input from a text script into the input queue. LoadText parses the script line by
 * line and appends each event through Add; FeedDue later hands over the events whose time has
 * come. next_ marks the first event not yet fed and only moves forward, so no event is fed twice.
 * Calling FeedDue before Input::BeginFrame puts the due events in that frame's snapshot.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/core/FileReader.h"

namespace engine {

namespace {

// Digits with at most one decimal point ("2", "0.547", ".5"); no sign, exponent, hex, "inf"
// or "nan", so every time is finite and not negative, and times compare in order.
bool ParseSeconds(const std::string& word, double& seconds) {
  const bool plain = std::all_of(word.begin(), word.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
  // "1.2.3" and "." stop here; an empty word passes this test but is refused by from_chars below.
  if (!plain || std::count(word.begin(), word.end(), '.') > 1 || word == ".") return false;
  const auto [end, ec] =
      std::from_chars(word.data(), word.data() + word.size(), seconds, std::chars_format::fixed);
  // The number must use up the whole word, and one too large for a double is refused through ec.
  return ec == std::errc() && end == word.data() + word.size() && std::isfinite(seconds);
}

}  // namespace

// Appends without sorting, so callers must add in time order: FeedDue stops at the first event not
// yet due, even if a later entry is.
void ScriptedInput::Add(double time, InputEvent event) {
  events_.push_back({time, std::move(event)});
}

bool ScriptedInput::LoadFile(const std::string& path, std::string& error) {
  std::string text;
  return FileReader::Read(path, text, error) && LoadText(text, path, error);
}

bool ScriptedInput::LoadText(const std::string& text, const std::string& sourceName,
                             std::string& error) {
  // A byte-order mark that some editors put at the start of a UTF-8 file is not part of it.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream lines(text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size())
                                                           : text);
  std::string line;
  // Blank and comment lines count too, so errors give the line number an editor shows.
  int number = 0;
  double last = 0;
  using K = InputEvent::Kind;
  while (std::getline(lines, line)) {
    ++number;
    auto fail = [&](const std::string& why) {
      error = sourceName + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    // Splitting at white space also drops the carriage return of Windows line ends.
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    double time = 0;
    if (!ParseSeconds(first, time))
      return fail("bad time '" + first + "' (seconds as a plain decimal number, e.g. 1.25)");
    // Equal times are allowed and keep their order in the script.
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
      // Some key names are two words ("AC Back", the phone's back key).
      for (std::string word; words >> word;) e.name += " " + word;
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
      // Reading a number and writing it back gives one spelling: "016" becomes "16", the form the
      // button names use.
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
  // The small tolerance makes up for rounding in a clock built from added frame times: ten steps
  // of 0.1 sum to just under 1, yet an event at 1 is due.
  while (next_ < events_.size() && events_[next_].time <= now + 1e-9)
    Input::Feed(events_[next_++].event);
}

}  // namespace engine
