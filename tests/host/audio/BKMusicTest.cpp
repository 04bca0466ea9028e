/*
 * Plays music, one-shots, numbered sources and the voice loop through BKMusic on the silent
 * device, and judges them by the voices sounding, the tagged sound objects and the stored volumes.
 * Time passes only when a test runs frames of 0.02 s, so durations are checked as frame counts.
 * Waking the player writes the stored volumes on a first launch, so tests that need other values
 * set them after waking it. Most tests share one fixture with preferences in memory; the relaunch
 * test manages its own launches and a file, because the stored choice has to outlive the runtime.
 */
#include "host/audio/BKMusic.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "host/audio/TimedRemoval.h"
#include "shell/BrawnManager.h"
#include "tests/host/audio/AudioFixture.h"

namespace host_audio_test {
namespace {

using engine::AudioSource;
using engine::GameObject;

class BKMusicTest : public AudioFixture {
 protected:
  static BKMusic* WakePlayer() { return GameObject::Create("Music")->AddComponent<BKMusic>(); }
  // Finds objects by tag alone, so the sources that tests place themselves are not counted.
  static std::vector<GameObject*> SoundObjects() {
    return GameObject::FindAllWithTag(BKMusic::SoundObjectTag);
  }
  static float StoredMusic() { return BrawnManager().MusicValue(); }
  static float StoredSound() { return BrawnManager().SoundValue(); }
};

TEST_F(BKMusicTest, WakingSwitchesBothShellVolumesOnAndKeepsThePlayerAcrossLoads) {
  // A pointer left over from a player of an earlier test in the same process would show here.
  EXPECT_EQ(BKMusic::Instance(), nullptr);
  BKMusic* player = WakePlayer();
  EXPECT_EQ(BKMusic::Instance(), player);
  EXPECT_EQ(StoredMusic(), 1.0f);
  EXPECT_EQ(StoredSound(), 1.0f);

  // The scene builds nothing, so a player found after the load can only be the one from before.
  engine::SceneManager::Register("Elsewhere", -1, [] {});
  engine::SceneManager::Load("Elsewhere");
  Frames(2);
  EXPECT_EQ(BKMusic::Instance(), player) << "the player survives scene loads";

  // Sets both stored values to 0 first, so that a copy switching them on again while waking would
  // be noticed.
  player->StopSounds();
  BKMusic* copy = WakePlayer();
  Frames(1);
  EXPECT_EQ(BKMusic::Instance(), player);
  EXPECT_EQ(GameObject::FindComponent<BKMusic>(), player) << "a later copy removes itself";
  // The copy's object may be gone by now, so its pointer is compared but not dereferenced.
  EXPECT_NE(copy, player);
  EXPECT_EQ(StoredMusic(), 0.0f) << "a later copy leaves the session's choice alone";
  EXPECT_EQ(StoredSound(), 0.0f);
}

TEST_F(BKMusicTest, AfterStopSoundsAOneShotIsSilentAndAfterOpenSoundsItIsFull) {
  BKMusic* player = WakePlayer();
  player->StopSounds();
  EXPECT_EQ(Audio().MasterVolume(), 0.0f);
  EXPECT_EQ(StoredMusic(), 0.0f);
  EXPECT_EQ(StoredSound(), 0.0f);

  GameObject* off = player->PlaySound("Sounds/Button");
  EXPECT_EQ(off->Name(), "SoundTempObj");
  EXPECT_EQ(off->Tag(), "TempSounds");
  ASSERT_EQ(off->GetComponents<AudioSource>().size(), 1u);
  EXPECT_EQ(off->GetComponent<AudioSource>()->Volume(), 0.0f);
  // Silent means a voice at volume 0, not a missing voice: the clip is still started.
  ASSERT_EQ(VoicesOf("Sounds/Button").size(), 1u);
  EXPECT_EQ(VoicesOf("Sounds/Button")[0].volume, 0.0f);
  EXPECT_EQ(Audio().MasterVolume(), 0.0f) << "a sound played while off does not lift the master";
  // 50 frames are the default second, after which the silent object is gone. The single voice
  // counted below is then the new one.
  Frames(50);

  player->OpenSounds();
  EXPECT_EQ(Audio().MasterVolume(), 1.0f);
  EXPECT_EQ(StoredMusic(), 1.0f);
  EXPECT_EQ(StoredSound(), 1.0f);
  player->PlaySound("Sounds/Button");
  ASSERT_EQ(VoicesOf("Sounds/Button").size(), 1u);
  EXPECT_EQ(VoicesOf("Sounds/Button")[0].volume, 1.0f);
}

TEST_F(BKMusicTest, AOneShotObjectLivesItsTimeInGameTimeAndCutsALongerClip) {
  struct Case {
    const char* what;
    float desTime;  // < 0: the default second
    double timeScale;
    int lastFrameAlive;  // frames of 0.02 s after the call
  };
  const Case cases[] = {
      {"default second", -1.0f, 1.0, 49},
      {"given time", 2.5f, 1.0, 124},
      {"one second of game time at half speed", -1.0f, 0.5, 99},
  };
  AddClip("Sounds/Long", 3.0);
  BKMusic* player = WakePlayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->runtime.GetClock().timeScale = c.timeScale;
    GameObject* object = c.desTime < 0 ? player->PlaySound("Sounds/Long")
                                       : player->PlaySound("Sounds/Long", c.desTime);
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // tell.
    engine::Ref<GameObject> ref(object);
    Frames(c.lastFrameAlive);
    ASSERT_TRUE(ref);
    ASSERT_EQ(VoicesOf("Sounds/Long").size(), 1u);
    // At half speed, 99 frames are 0.99 s of game time, yet the voice must stand at 1.98 s.
    EXPECT_NEAR(VoicesOf("Sounds/Long")[0].time, c.lastFrameAlive * Step, 1e-3)
        << "sound time is real time";
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(VoicesOf("Sounds/Long").empty()) << "the 3 s clip is cut with its object";
  }
}

TEST_F(BKMusicTest, AMissingClipPlaysNothingLogsOnceAndItsObjectStillComesAndGoes) {
  engine::test::LogCapture log;
  BKMusic* player = WakePlayer();
  engine::Ref<GameObject> first(player->PlaySound("Sounds/Nothing"));
  engine::Ref<GameObject> second(player->PlaySound("Sounds/Nothing"));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetComponent<AudioSource>()->Clip(), nullptr);
  EXPECT_TRUE(Audio().Voices().Voices().empty());
  EXPECT_EQ(log.CountContaining("Sounds/Nothing"), 1u);
  // The default second runs out although no voice ever started, so removal does not wait for a
  // sound to end.
  Frames(50);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

TEST_F(BKMusicTest, ANumberedSourcePlaysOnceFromItsStartUnmutedAtTheSoundValue) {
  AddClip("Sounds/Tap", 2.0);
  BKMusic* player = WakePlayer();
  AudioSource* tap = PlacedSource("Tap");
  tap->SetClip(Audio().LoadClip("Sounds/Tap"));
  tap->SetVolume(0.3f);
  tap->SetMute(true);
  tap->SetLoop(true);
  // The unused source in front shows that numbers count from 0: number 1 is the second entry. The
  // source is already playing, muted, looping and quiet, so each of these has to be changed by the
  // call.
  player->BtnSources = {PlacedSource("Unused"), tap};
  tap->Play();
  Frames(20);

  engine::Preferences::SetFloat("GameSoundValue", 0.75f);
  player->PlaySound(1);
  EXPECT_TRUE(tap->IsPlaying());
  EXPECT_EQ(tap->Time(), 0.0f);
  EXPECT_EQ(tap->Volume(), 0.75f);
  EXPECT_FALSE(tap->Mute());
  EXPECT_FALSE(tap->Loop());
  // The 2 s clip takes 100 frames; one more puts the check past its end.
  Frames(101);
  EXPECT_FALSE(tap->IsPlaying()) << "once, not looping";

  engine::test::LogCapture log;
  // With two sources, 2 is the first number past the end and -1 lies below the start.
  player->PlaySound(2);
  player->PlaySound(-1);
  EXPECT_EQ(log.CountContaining("no effect source number"), 2u);
}

TEST_F(BKMusicTest, PlayMusicStartsTheClipFromTheTopAtTheMusicValue) {
  AddClip("Sounds/Old", 4.0);
  BKMusic* player = WakePlayer();
  AudioSource* music = PlacedSource("Bgm");
  player->bgmSource = music;
  music->SetClip(Audio().LoadClip("Sounds/Old"));
  music->SetMute(true);
  music->Play();
  // Leaves the old clip 0.6 s in. Had the position carried over, the time checked at the end would
  // be near 0.8 and not 0.2.
  Frames(30);

  engine::Preferences::SetFloat("GameMusicValue", 0.5f);
  player->PlayMusic("BGM/Home");
  ASSERT_NE(music->Clip(), nullptr);
  EXPECT_EQ(music->Clip()->Path(), "BGM/Home");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Volume(), 0.5f);
  EXPECT_FALSE(music->Mute());
  EXPECT_TRUE(VoicesOf("Sounds/Old").empty());
  Frames(10);
  EXPECT_NEAR(music->Time(), 0.2f, 1e-4f);
}

// Follows the voice loop frame by frame: which line each new sound object plays, the frame it
// appeared and the frame it went away.
struct VoiceLine {
  std::string clip;
  int born = 0;
  int gone = -1;
};

class VoiceLoopTest : public BKMusicTest {
 protected:
  // Compares the tagged objects after each frame with those already known. An object counts as
  // born in the first frame after which it is seen, and one made and removed between two looks is
  // never recorded. The frame number carries on from one call to the next.
  void Watch(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      ++frame;
      std::set<uint64_t> alive;
      for (GameObject* o : SoundObjects()) {
        alive.insert(o->Id());
        // The clip is read once, when the object is first seen.
        if (lines.count(o->Id())) continue;
        auto clip = o->GetComponent<AudioSource>()->Clip();
        lines[o->Id()] = {clip ? clip->Path() : "", frame};
      }
      for (auto& [id, line] : lines)
        if (line.gone < 0 && !alive.count(id)) line.gone = frame;
    }
  }
  // Lines in the order they started.
  std::vector<VoiceLine> Ordered() const {
    std::vector<VoiceLine> out;
    for (const auto& [id, line] : lines) out.push_back(line);
    return out;
  }

  int frame = 0;
  std::map<uint64_t, VoiceLine> lines;  // by object id, i.e. in creation order
};

// Clips of 0.1 s last 5 frames, so 400 frames give well over 60 lines even at 6 frames each. That
// many picks from the fixed seed make it plain that the last two of the six names are left out.
TEST_F(VoiceLoopTest, TheVoiceLoopPicksAmongTheFirstFourLinesAndStopsForGood) {
  BKMusic* player = WakePlayer();
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Voice/Line" + std::to_string(i);
    player->talkVoiceRes.push_back(name);
    AddClip("Sounds/" + name, 0.1);
  }
  player->PlayVoice();
  Watch(400);

  std::vector<VoiceLine> heard = Ordered();
  ASSERT_GE(heard.size(), 60u);
  std::set<std::string> picked;
  for (const VoiceLine& line : heard) picked.insert(line.clip);
  EXPECT_EQ(picked, (std::set<std::string>{"Sounds/Voice/Line0", "Sounds/Voice/Line1",
                                           "Sounds/Voice/Line2", "Sounds/Voice/Line3"}));
  for (size_t i = 1; i + 1 < heard.size(); ++i) {
    EXPECT_NEAR(heard[i].born - heard[i - 1].born, 5, 1) << "the next line follows the clip";
    // Lines still alive when watching ended have no removal frame and are skipped. As an example,
    // a line born at frame 5 is followed at about 10 and goes at about 60.
    if (heard[i].gone >= 0) {
      EXPECT_NEAR(heard[i].gone - heard[i + 1].born, 50, 1)
          << "a line is removed 1 s after the next one starts";
    }
  }

  // Adds a one-shot beside the voice lines, so the clearing is tested on both kinds.
  player->PlaySound("Sounds/Button");
  player->ClaerVoice();
  EXPECT_TRUE(player->IsStopVoice());
  Frames(1);
  EXPECT_TRUE(SoundObjects().empty()) << "every sound object goes, one-shots included";
  EXPECT_TRUE(Audio().Voices().Voices().empty());
  Watch(100);
  EXPECT_TRUE(SoundObjects().empty());

  const size_t before = lines.size();
  const size_t objects = game->runtime.ObjectCount();
  player->PlayVoice();
  // The runtime still counts the new object although the tag search no longer finds it.
  EXPECT_EQ(game->runtime.ObjectCount(), objects + 1) << "the line's object is made";
  EXPECT_TRUE(SoundObjects().empty()) << "and removed at once";
  Watch(100);
  EXPECT_EQ(lines.size(), before) << "the loop does not run again";
  EXPECT_TRUE(SoundObjects().empty());
}

// These clips are handed over directly and never registered by path. Unlike the loop over names,
// this one must reach the fifth and sixth entries too.
TEST_F(VoiceLoopTest, TheLoopOverGivenClipsPicksAmongAllOfThem) {
  BKMusic* player = WakePlayer();
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  for (int i = 0; i < 6; ++i)
    clips.push_back(engine::test::ConstantClip("Clip" + std::to_string(i), 0.1));
  player->PlayVoice(clips);
  Watch(400);
  std::set<std::string> picked;
  for (const VoiceLine& line : Ordered()) picked.insert(line.clip);
  EXPECT_EQ(picked.size(), 6u);
}

TEST_F(BKMusicTest, ALoopingSoundKeepsPlayingUntilTheSoundObjectsAreCleared) {
  AddClip("Sounds/Hum", 0.3);
  BKMusic* player = WakePlayer();
  engine::Ref<GameObject> hum(player->PlayLoopingSound("Sounds/Hum"));
  EXPECT_EQ(hum->GetComponent<TimedRemoval>(), nullptr);
  // 200 frames are 4 s, more than thirteen passes of the 0.3 s clip, and still a single voice.
  Frames(200);
  ASSERT_TRUE(hum);
  EXPECT_EQ(VoicesOf("Sounds/Hum").size(), 1u);
  player->ClaerVoice();
  Frames(1);
  EXPECT_FALSE(hum);
  EXPECT_TRUE(VoicesOf("Sounds/Hum").empty());
}

// Two launches over one preference file: the first switches sound off, the second keeps it
// off (the master volume too); a fresh file starts with sound on.
TEST(BKMusicRelaunch, SoundSwitchedOffStaysOffAfterARelaunch) {
  // The process id keeps test runs going on at the same time from sharing a file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("quorbelin-bkmusic-" + std::to_string(::getpid()) + ".sqlite");
  auto remove = [&] {
    // SQLite may leave these two side files next to the database. Removing a file that does not
    // exist is no error here.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  };
  remove();
  {
    engine::Preferences::Open(file);
    Launch first;
    BKMusic* player = GameObject::Create("Music")->AddComponent<BKMusic>();
    EXPECT_EQ(BrawnManager().MusicValue(), 1.0f) << "on at the first launch";
    EXPECT_EQ(BrawnManager().SoundValue(), 1.0f);
    first.runtime.Frame(Step);
    player->StopSounds();
    // The block then ends the first launch, so its player is gone before the second launch looks
    // for one.
    engine::Preferences::Close();
  }
  engine::Preferences::Open(file);
  {
    Launch second;
    EXPECT_EQ(BKMusic::Instance(), nullptr);
    // Waking switches sound on only when no choice is stored; here it finds the zeros from the
    // first launch and must also apply them to the new sound system.
    GameObject::Create("Music")->AddComponent<BKMusic>();
    EXPECT_EQ(BrawnManager().MusicValue(), 0.0f);
    EXPECT_EQ(BrawnManager().SoundValue(), 0.0f);
    EXPECT_EQ(second.audio.MasterVolume(), 0.0f);
  }
  engine::Preferences::Close();
  remove();
}

}  // namespace
}  // namespace host_audio_test
