// The sound check: every sound the game's screens play (assets/Sounds/required.json) exists
// under assets/, decodes, and is levelled as the sound set promises. Prints each sound's length
// and peak.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/ClipCache.h"
#include "engine/audio/SilentAudioDevice.h"

namespace engine::test {
namespace {

double Dbfs(double fraction) {
  return 20.0 * std::log10(std::max(fraction, 1e-9));
}

// Largest absolute sample among frames [first, first + count), as a fraction of full scale.
double PeakOf(const AudioClip& clip, int64_t first, int64_t count) {
  const auto& s = clip.Samples();
  const int ch = clip.Format().channels;
  int peak = 0;
  for (int64_t i = first * ch; i < (first + count) * ch; ++i)
    peak = std::max(peak, std::abs(int{s[i]}));
  return peak / 32768.0;
}

struct Required {
  std::string path;
  std::string kind;
  bool loops = false;
  std::string quieterThan;
};

std::vector<Required> ReadRequired() {
  std::ifstream in(std::string(QUORBELIN_ASSETS_DIR) + "/Sounds/required.json");
  EXPECT_TRUE(in) << "assets/Sounds/required.json is missing";
  const auto doc = nlohmann::json::parse(in);
  std::vector<Required> out;
  for (const auto& s : doc.at("sounds")) {
    out.push_back(
        {s.at("path"), s.at("kind"), s.value("loops", false), s.value("quieterThan", "")});
  }
  const auto& voices = doc.at("talkVoiceRes");
  EXPECT_GE(voices.size(), 4u) << "the voice loop picks among the first four lines";
  for (const auto& v : voices)
    out.push_back({"Sounds/" + v.get<std::string>(), "voice", false, ""});
  return out;
}

TEST(RequiredSounds, EverySoundTheScreensPlayExistsDecodesAndIsLevelled) {
  SilentAudioDevice device;
  ClipCache clips(device, QUORBELIN_ASSETS_DIR);
  const auto required = ReadRequired();
  ASSERT_FALSE(required.empty());
  std::map<std::string, double> peaks;

  std::printf("%-26s %8s %9s\n", "sound", "length s", "peak dBFS");
  for (const Required& r : required) {
    SCOPED_TRACE(r.path);
    auto clip = clips.Load(r.path);
    ASSERT_TRUE(clip) << "missing or undecodable";
    ASSERT_GT(clip->Frames(), 0);
    const double peak = clip->Peak();
    peaks[r.path] = peak;
    std::printf("%-26s %8.3f %9.2f\n", r.path.c_str(), clip->Length(), Dbfs(peak));

    EXPECT_LE(Dbfs(peak), -1.0) << "too hot: no headroom before clipping";
    EXPECT_GE(Dbfs(peak), -12.0) << "too quiet next to the rest";
    // A click is a step out of or into silence: the outermost 0.1 ms must be near silent
    // (a soft attack of a millisecond still passes).
    const int64_t edge = clip->Format().sampleRate / 10000;
    if (r.loops) {
      // The last sample must run into the first without a step.
      const auto& s = clip->Samples();
      const int ch = clip->Format().channels;
      const double seam = std::abs(s[s.size() - ch] - s[0]) / 32768.0;
      EXPECT_LE(seam, 0.02) << "audible step at the loop point";
      EXPECT_LE(Dbfs(PeakOf(*clip, 0, edge)), -30.0) << "the first play starts with a click";
    } else {
      EXPECT_LE(Dbfs(PeakOf(*clip, 0, edge)), -30.0) << "no fade in: clicks on start";
      EXPECT_LE(Dbfs(PeakOf(*clip, clip->Frames() - edge, edge)), -30.0)
          << "no fade out: clicks at end";
    }
    if (r.kind == "effect" || r.kind == "voice") {
      EXPECT_LE(clip->Length(), 2.5) << "effects are short";
    }
    if (r.kind == "music") {
      EXPECT_GE(clip->Length(), 15.0);
      EXPECT_LE(clip->Length(), 40.0);
    }
  }
  for (const Required& r : required) {
    if (r.quieterThan.empty()) continue;
    ASSERT_TRUE(peaks.count(r.quieterThan)) << r.quieterThan << " is not in the list";
    EXPECT_LT(peaks[r.path], peaks[r.quieterThan])
        << r.path << " must be quieter than " << r.quieterThan;
  }
}

}  // namespace
}  // namespace engine::test
