/*
 * Turns the words of a command line into the fields of AppOptions in one pass from left to right.
 * An option that takes a value consumes the word after it, checks it and stores it; the first word
 * that fails ends the pass with one message. Fields start from the defaults in the struct, and an
 * option given twice keeps its last value. The help text is written by hand beside the parser, so
 * an option or limit changed in one has to be changed in the other.
 */
#include "app/AppOptions.h"

#include <charconv>

#include "persistence/SaveDataManager.h"

namespace {

constexpr int MinSide = 64, MaxSide = 8192;  // window sides, pixels

// True only when the entire text is one number that fits T. from_chars skips no leading space and
// takes no plus sign, and it stops at the first character it cannot use, so "60x" parses 60 but
// fails the end check. For an unsigned T a minus sign is refused too. `out` may already hold the
// parsed part when this returns false.
template <class T>
bool ToNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// A raw string, so line breaks, quotes and column alignment print exactly as typed. The defaults
// and ranges in it are plain text and do not follow the constants.
std::string AppOptions::HelpText() {
  return R"(Usage: quorbelin [options]
  --headless           run without a window or sound device, with a fixed frame time
  --fps N              advance the game by 1/N s per frame, with or without a window
                       (headless runs always do; default 60)
  --frames N           stop after N frames
  --seed S             seed of the game's random source (default 1)
  --input FILE         play scripted input (one event per line: <seconds> <event> [args])
  --scene NAME         start in this scene (e.g. GameScene, Home, Sandbox, FlipSandbox,
                       GainerSandbox, InGameShowcase.Result,
                       StageViewer, BossArena, UIGallery, SoundBoard)
  --stage-order N      start at this stage order (0..41), saved as the progress's order;
                       with --scene GameScene it is played at once, with --bot searched
  --stage NAME         the stage the StageViewer scene shows (e.g. FirstHop, SofaFlip)
  --data-dir DIR       where preferences and saves live (default $XDG_DATA_HOME/quorbelin)
  --size WxH           window size in pixels (default 540x960)
  --safe-area X,Y,W,H  pretend the device's safe area is this pixel rectangle
  --screenshot FILE    write the last frame as PNG and exit (with --frames)
  --lang zh|en|ja      pretend the device language is this one (en and ja also choose
                       the template texts: English or Japanese)
  --host-config FILE   channel configuration answered by the desktop host
  --video success|fail|none|ask   how the desktop host answers rewarded videos (default
                       ask: it plays them with a countdown and a skip button)
  --report             print one JSON line about the run at exit (score, flips, pose, ...)
                       also: timeScale (the game's time scale at the end, 0 while paused)
                       and pauseHolds (the screens holding game time stopped),
                       language (the game's language: zh, en or jp) and stageTitle (the
                       stage's name as the HUD shows it)
  --bot                search flip timings on the flip sandbox (with --seed; the gainer's
                       with --scene GainerSandbox) and print the best one as a JSON line
  --trials N           how many timings the bot tries (default 60 on a stage, 300 on the
                       flip sandbox)
  --replay FILE        play a replay file (its stage, from the start, with its seed and
                       frame rate); refused when made by another game version
  --watch              reload the stage's and background's layout files when they change
                       on disk (or on F5), showing a broken file's error on screen
  --help               this text
)";
}

// The words must come without the program name, because the first one is already read as an
// option. Pass an empty `error`: range messages are only written into an empty string. After
// false, options read before the bad word stay set, and a refused number may sit in its field
// ("--fps 0" leaves fps at 0), so the object should not be used then.
bool AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The next word is the value, unless it is another option: "--input --data-dir D" is a
    // missing value, not a file named "--data-dir" (a file of that name: "./--data-dir").
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Only a double dash marks an option. "--frames -5" therefore gets through to the number
      // check and is answered with that option's own message.
      if (args[i + 1].starts_with("--")) {
        error = a + " needs a value before the next option " + args[i + 1];
        return false;
      }
      // Stepping `i` here keeps the loop from reading the value as an option. `a` still refers to
      // the option word, so later messages name the right one.
      out = args[++i];
      return true;
    };
    // Keeps a more exact message that value() has left: "--fps" as the last word reports the
    // missing value, not the range. It returns false so that a branch can end with return
    // bad(...).
    auto bad = [&](const std::string& message) {
      if (error.empty()) error = message;
      return false;
    };
    // A file or folder option: an empty path would silently mean "the default".
    auto path = [&](std::string& out) {
      if (!value(out)) return false;
      return !out.empty() || bad(a + " needs a non-empty path");
    };
    std::string v;
    if (a == "--headless")
      headless = true;
    else if (a == "--help" || a == "-h")
      help = true;
    else if (a == "--report")
      report = true;
    else if (a == "--bot")
      bot = true;
    else if (a == "--fps") {
      // value() has to run first, since it fills `v`; the checks after it are skipped when it
      // fails.
      if (!value(v) || !ToNumber(v, fps) || fps <= 0 || fps > 1000)
        return bad("--fps takes 1..1000");
      fixedFrameTime = true;
    } else if (a == "--frames") {
      // Zero is accepted. The default -1, run until quit, cannot be typed, because negative
      // numbers are refused.
      if (!value(v) || !ToNumber(v, frames) || frames < 0)
        return bad("--frames takes a whole number");
    } else if (a == "--trials") {
      // Parsed into a local first, so that `trials` stays without a value until a number has
      // passed the range check.
      int n = 0;
      if (!value(v) || !ToNumber(v, n) || n < 1 || n > 100000)
        return bad("--trials takes 1..100000");
      trials = n;
    } else if (a == "--seed") {
      if (!value(v) || !ToNumber(v, seed)) return bad("--seed takes a whole number");
    } else if (a == "--size") {
      if (!value(v)) return false;
      auto x = v.find('x');
      // The npos test must come first: npos + 1 wraps to 0, so a plain "540" would otherwise be
      // read as both sides. "540x960" splits at index 3 into 540 and 960, while "540x960x2" fails
      // because "960x2" is not a whole number.
      if (x == std::string::npos || !ToNumber(v.substr(0, x), width) ||
          !ToNumber(v.substr(x + 1), height) || width < MinSide || height < MinSide ||
          width > MaxSide || height > MaxSide)
        return bad("--size takes WxH, each side " + std::to_string(MinSide) + ".." +
                   std::to_string(MaxSide) + " pixels, e.g. 540x960");
    } else if (a == "--safe-area") {
      if (!value(v)) return false;
      safeArea = v;
    } else if (a == "--video") {
      if (!value(v)) return false;
      if (v != "success" && v != "fail" && v != "none" && v != "ask")
        return bad("--video takes success, fail, none or ask");
      video = v;
    } else if (a == "--lang") {
      if (!value(v)) return false;
      if (v != "zh" && v != "en" && v != "ja") return bad("--lang takes zh, en or ja");
      lang = v;
    } else if (a == "--input") {
      if (!path(inputFile)) return false;
    } else if (a == "--scene") {
      if (!value(scene)) return false;
      // An empty scene field already means the game's first scene, so an empty name is refused
      // instead of passing for the default.
      if (scene.empty()) return bad("--scene needs a scene name");
    } else if (a == "--stage-order") {
      int order = 0;
      if (!value(v) || !ToNumber(v, order) || order < SaveDataManager::MinStageOrder ||
          order > SaveDataManager::MaxStageOrder)
        return bad("--stage-order takes a whole number " +
                   std::to_string(SaveDataManager::MinStageOrder) + ".." +
                   std::to_string(SaveDataManager::MaxStageOrder));
      stageOrder = order;
    } else if (a == "--stage") {
      if (!value(stage)) return false;
      if (stage.empty()) return bad("--stage needs a stage name");
    } else if (a == "--data-dir") {
      if (!path(dataDir)) return false;
    } else if (a == "--screenshot") {
      if (!path(screenshot)) return false;
    } else if (a == "--host-config") {
      if (!path(hostConfig)) return false;
    } else if (a == "--replay") {
      if (!path(replayFile)) return false;
    } else if (a == "--watch") {
      watch = true;
    } else {
      error = "unknown option " + a + " (see --help)";
      return false;
    }
  }
  return true;
}
