/*
 * Checks how a ResourceStore turns a path without extension into an asset of the requested kind.
 * The fixture writes a small tree of files, sets it as the root and registers loaders by
 * extension; a Load then finds the file, runs its loader once and shares the result, picking by
 * type among the main asset and its parts. Prefabs come from registered recipes instead of files.
 * The file index is kept, so tests that add files call Rescan before looking them up, and
 * asynchronous requests finish only in Tick. One test uses the default store and the repository's
 * own assets instead.
 */
#include "engine/assets/ResourceStore.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/SliceTable.h"
#include "engine/assets/TextAsset.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace {

using engine::Asset;
using engine::AssetFile;
using engine::LoadedAsset;
using engine::Prefab;
using engine::ResourceStore;
using engine::TextAsset;

// Stand-ins for the kinds other layers register: a picture that may be a sliced sheet, its
// sprites, and a sound.
struct Picture : Asset {
  // The raw file contents; the loader compares them with "broken" to decide whether to fail.
  std::string bytes;
};
struct Sprite : Asset {
  // A slice's name for sheets; the folder loader test puts the asset's path here instead.
  std::string name;
};
// Holds no data: the tests only ask whether an asset of this kind was found, and whether it is the
// same object.
struct Sound : Asset {};

class ResourceStoreTest : public assets_test::TempDirTest {
 protected:
  void SetUp() override {
    // Runs first because the temporary folder that Dir() names belongs to the base class.
    TempDirTest::SetUp();
    Write("root/Texts/Hello.txt", "hello");
    Write("root/masterdata/Stage.json", R"({"Values": [{"Name": "Park"}]})");
    // A valid text asset whose contents do not parse, so loading it succeeds and only Json()
    // fails.
    Write("root/Broken/Table.json", "{not json");
    Write("root/Sprites/Sheet.pic", "sheet");
    // The names are out of alphabetical order, so a store that sorted the slices by name would
    // fail the order check.
    Write("root/Sprites/Sheet.slices.json", R"({"slices": [
      {"name": "s3", "x": 0, "y": 0, "w": 1, "h": 1}, {"name": "s1", "x": 1, "y": 0, "w": 1, "h": 1},
      {"name": "s0", "x": 2, "y": 0, "w": 1, "h": 1}, {"name": "s2", "x": 3, "y": 0, "w": 1, "h": 1}
    ]})");
    Write("root/Sprites/Plain.pic", "plain");
    // These bytes make the picture loader below throw, which is how a failing load is produced.
    Write("root/Sprites/Bad.pic", "broken");
    Write("root/Sounds/Button.snd", "beep");
    // Shares the path "Sounds/Button" with the .snd file, so the requested kind has to decide
    // between them.
    Write("root/Sounds/Button.json", R"({"volume": 1})");
    Write("root/Sounds/Unknown.xyz", "no loader");
    Write("root/.hidden/Secret.txt", "hidden");
    Write("outside/Secret.txt", "outside the root");
    // The files above are in place before the root is set. Tests that write more files later must
    // call Rescan themselves.
    store_.SetRoot(Dir() / "root");
    store_.RegisterLoader({".pic", ".PNG"}, [this](const AssetFile& file) {
      // Counted before anything can throw, so a failed attempt counts as well. The tests use this
      // number to show that a file was not loaded twice.
      ++pictureLoads_;
      auto picture = std::make_shared<Picture>();
      picture->bytes = Read(file.file);
      if (picture->bytes == "broken") throw std::runtime_error("bad picture bytes");
      // The picture is the main asset and the sprites are its parts. A lookup by kind sees both,
      // so one path can answer for a Picture and for a Sprite.
      LoadedAsset loaded{picture, {}};
      if (engine::SliceTable::HasSidecar(file.file)) {
        // Parts are added in the order of the sidecar; Load<Sprite> later answers the first of
        // them, LoadAll<Sprite> all of them in this order.
        for (const auto& slice :
             engine::SliceTable::Read(engine::SliceTable::SidecarOf(file.file))) {
          auto sprite = std::make_shared<Sprite>();
          sprite->name = slice.name;
          loaded.parts.push_back(sprite);
        }
      }
      return loaded;
    });
    store_.RegisterLoader({".snd"}, [](const AssetFile&) {
      return LoadedAsset{std::make_shared<Sound>(), {}};
    });
  }

  ResourceStore store_;
  // Each test gets a fixture of its own, so the count starts at zero and the cache empty.
  int pictureLoads_ = 0;
};

TEST_F(ResourceStoreTest, TextAndJsonFilesLoadByPathWithoutExtension) {
  auto hello = store_.Load<TextAsset>("Texts/Hello");
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->Text(), "hello");
  auto stage = store_.Load<TextAsset>("masterdata/Stage");
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(stage->Json(), nullptr);
  EXPECT_EQ((*stage->Json())["Values"][0]["Name"], "Park");
}

TEST_F(ResourceStoreTest, LookupsAnswerNullForMissingPathsAndOtherKinds) {
  // The recipe may return null here because this test only looks the prefab up and never
  // instantiates it.
  store_.RegisterPrefab("UI/MainPanel", [](engine::Transform*) { return nullptr; });
  struct Case {
    const char* path;
    // What Load finds for each requested kind. `any` asks for the base type Asset, so in this
    // table it is true exactly where one of the other three is.
    bool text, prefab, picture, any;
  } cases[] = {
      {"Texts/Hello", true, false, false, true},
      {"UI/MainPanel", false, true, false, true},
      {"Sprites/Plain", false, false, true, true},
      {"Texts/Hello.txt", false, false, false, false},  // the extension is not part of a path
      {"Texts/Missing", false, false, false, false},
      {"Texts", false, false, false, false},  // a folder
      {"/Texts/Hello", false, false, false, false},
      {"Texts//Hello", false, false, false, false},
      {"../outside/Secret", false, false, false, false},
      {".hidden/Secret", false, false, false, false},
      {"Sounds/Unknown", false, false, false, false},  // no loader for .xyz
      {"", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(store_.Load<TextAsset>(c.path) != nullptr, c.text);
    EXPECT_EQ(store_.Load<Prefab>(c.path) != nullptr, c.prefab);
    EXPECT_EQ(store_.Load<Picture>(c.path) != nullptr, c.picture);
    EXPECT_EQ(store_.Load<Asset>(c.path) != nullptr, c.any);
  }
  EXPECT_TRUE(Problems().empty());  // a miss is not worth a log line
}

TEST_F(ResourceStoreTest, RepeatedLoadsShareOneAssetAndLoadTheFileOnce) {
  auto first = store_.Load<Picture>("Sprites/Plain");
  auto again = store_.Load<Picture>("Sprites/Plain");
  // Asking for the base type must give the same object and not a second copy; the comparison below
  // is by address. Three requests for this path therefore cost one run of the loader.
  auto general = store_.Load<Asset>("Sprites/Plain");
  EXPECT_EQ(first, again);
  EXPECT_EQ(general, first);
  EXPECT_EQ(store_.Load<TextAsset>("Texts/Hello"), store_.Load<TextAsset>("Texts/Hello"));
  EXPECT_EQ(pictureLoads_, 1);
}

TEST_F(ResourceStoreTest, ASpriteSheetGivesAllItsSlicesInStoredOrder) {
  // The path holds five assets, the picture and its four slices; the kind filter leaves the
  // picture out, hence 4.
  auto slices = store_.LoadAll<Sprite>("Sprites/Sheet");
  ASSERT_EQ(slices.size(), 4u);
  const char* names[] = {"s3", "s1", "s0", "s2"};
  for (size_t i = 0; i < slices.size(); ++i) EXPECT_EQ(slices[i]->name, names[i]);
  EXPECT_EQ(store_.Load<Sprite>("Sprites/Sheet"), slices[0]);
  // Comparing the vectors compares pointers, so equal names in newly made sprites would not be
  // enough.
  EXPECT_EQ(store_.LoadAll<Sprite>("Sprites/Sheet"), slices);  // the same shared slices
  EXPECT_NE(store_.Load<Picture>("Sprites/Sheet"), nullptr);
  // A picture without slices holds no sprite.
  EXPECT_EQ(store_.Load<Sprite>("Sprites/Plain"), nullptr);
  EXPECT_TRUE(store_.LoadAll<Sprite>("Sprites/Plain").empty());
  EXPECT_TRUE(store_.LoadAll<Sprite>("Sprites/Missing").empty());
}

TEST_F(ResourceStoreTest, FilesOfOneNameButDifferentKindsAreEachFoundByKind) {
  EXPECT_NE(store_.Load<Sound>("Sounds/Button"), nullptr);
  auto json = store_.Load<TextAsset>("Sounds/Button");
  ASSERT_NE(json, nullptr);
  EXPECT_EQ(json->Text(), R"({"volume": 1})");
  // One asset from each of the two files: the sound and the text.
  EXPECT_EQ(store_.LoadAll<Asset>("Sounds/Button").size(), 2u);
}

TEST_F(ResourceStoreTest, AFileThatFailsToLoadIsNullLoggedOnceAndNotRetried) {
  EXPECT_EQ(store_.Load<Picture>("Sprites/Bad"), nullptr);
  // The failure is remembered like a result. A second attempt would raise the loader count to 2
  // and add another log line.
  EXPECT_EQ(store_.Load<Picture>("Sprites/Bad"), nullptr);
  EXPECT_EQ(pictureLoads_, 1);
  ASSERT_EQ(Problems().size(), 1u);
  EXPECT_NE(Problems()[0].find("Bad.pic"), std::string::npos);

  auto broken = store_.Load<TextAsset>("Broken/Table");  // text that is not JSON
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->Json(), nullptr);
  // Asked twice on purpose of the count below: the log must hold two entries in all, one for
  // Bad.pic and one for this file, and not one per call.
  EXPECT_EQ(broken->Json(), nullptr);
  ASSERT_EQ(Problems().size(), 2u);
  EXPECT_NE(Problems()[1].find("Table.json"), std::string::npos);
}

TEST_F(ResourceStoreTest, AFolderLoaderTakesItsFolderAndTheDeepestFolderWins) {
  Write("root/Stage/Park.json", "{}");
  Write("root/Stage/Night/Park.json", "{}");
  Write("root/Stages/Park.json", "{}");  // a sibling folder that only shares the prefix
  // The three files were written after the root was set, so the index has to be rebuilt before
  // they can be found.
  store_.Rescan();
  store_.RegisterFolderLoader("Stage", {".json"}, [](const AssetFile&) {
    return LoadedAsset{std::make_shared<Sound>(), {}};
  });
  // Park.json in Night lies below both registered folders, and the deeper one must win. The
  // capitals in ".JSON" also check that extensions match regardless of case.
  store_.RegisterFolderLoader("Stage/Night", {".JSON"}, [](const AssetFile& file) {
    auto sprite = std::make_shared<Sprite>();
    // `path` is the lookup path without extension, "Stage/Night/Park", while `file`, used by the
    // other loaders, is the location on disk.
    sprite->name = file.path;
    return LoadedAsset{sprite, {}};
  });

  EXPECT_NE(store_.Load<Sound>("Stage/Park"), nullptr);
  EXPECT_EQ(store_.Load<TextAsset>("Stage/Park"), nullptr) << "the folder's loader replaces text";
  auto night = store_.Load<Sprite>("Stage/Night/Park");
  ASSERT_NE(night, nullptr);
  EXPECT_EQ(night->name, "Stage/Night/Park");
  // "Stages" begins with "Stage" but is another folder, so the match has to end at a slash. The
  // next line is the other way round: a file called Stage in a different folder.
  EXPECT_NE(store_.Load<TextAsset>("Stages/Park"), nullptr);
  EXPECT_NE(store_.Load<TextAsset>("masterdata/Stage"), nullptr);
  // The listing goes into subfolders and is sorted, with "Night" before "Park", and leaves out the
  // sibling folder "Stages".
  const std::vector<std::string> listed = store_.List("Stage");
  EXPECT_EQ(listed, (std::vector<std::string>{"Stage/Night/Park", "Stage/Park"}));
}

TEST_F(ResourceStoreTest, APrefabReRegistrationReplacesTheRecipeAndShadowsOnlyItsKind) {
  std::vector<std::string> built;
  store_.RegisterPrefab("UI/MainPanel", [&](engine::Transform*) {
    built.push_back("old");
    return nullptr;
  });
  // The recipe runs at Instantiate, and `built` records which one ran. The null it returns does
  // not matter here.
  store_.Load<Prefab>("UI/MainPanel")->Instantiate();
  store_.RegisterPrefab("UI/MainPanel", [&](engine::Transform*) {
    built.push_back("new");
    return nullptr;
  });
  // Loaded again after the second registration, so the prefab at the path must now carry the new
  // recipe. "old" appears once in the list, so the first recipe did not run again.
  store_.Load<Prefab>("UI/MainPanel")->Instantiate();
  EXPECT_EQ(built, (std::vector<std::string>{"old", "new"}));

  // A registration is found before a file of the same path, and only for its own kind.
  store_.RegisterPrefab("Texts/Hello", [](engine::Transform*) { return nullptr; });
  // Both kinds live at one path: the prefab comes from the registration, and the text request
  // passes over it to the file.
  EXPECT_NE(store_.Load<Prefab>("Texts/Hello"), nullptr);
  EXPECT_EQ(store_.Load<TextAsset>("Texts/Hello")->Text(), "hello");
  store_.Unregister("Texts/Hello");
  EXPECT_EQ(store_.Load<Prefab>("Texts/Hello"), nullptr);
}

TEST_F(ResourceStoreTest, AsyncRequestsCompleteAtTheNextTickNotBefore) {
  auto text = store_.LoadAsync<TextAsset>("Texts/Hello");
  // A path that does not exist still becomes a request. It counts as pending and completes with
  // null in the same tick, so callers need not treat it apart.
  auto missing = store_.LoadAsync<TextAsset>("Texts/Missing");
  std::vector<std::string> order;
  // Declared outside the callback so that the request made during the tick can be examined
  // afterwards.
  std::shared_ptr<engine::LoadRequest<Picture>> chained;
  text->OnDone([&](const std::shared_ptr<TextAsset>& asset) {
    order.push_back("text " + asset->Text());
    chained = store_.LoadAsync<Picture>("Sprites/Plain");  // asked during a tick: waits
  });
  missing->OnDone([&](const std::shared_ptr<TextAsset>& asset) {
    order.push_back(asset ? "found" : "missing");
  });
  EXPECT_FALSE(text->IsDone());
  EXPECT_EQ(text->Result(), nullptr);
  EXPECT_EQ(store_.PendingCount(), 2u);

  store_.Tick();
  EXPECT_TRUE(text->IsDone());
  // The request hands out the same shared asset as a direct Load, not a copy of its own.
  EXPECT_EQ(text->Result(), store_.Load<TextAsset>("Texts/Hello"));
  EXPECT_TRUE(missing->IsDone());
  EXPECT_EQ(missing->Result(), nullptr);
  // Callbacks ran in the order the requests were made, the failed one included.
  EXPECT_EQ(order, (std::vector<std::string>{"text hello", "missing"}));
  ASSERT_NE(chained, nullptr);
  // A tick completes what was pending when it began. If it also took on requests made by its
  // callbacks, a chain of them could keep a single tick running on and on.
  EXPECT_FALSE(chained->IsDone());

  store_.Tick();
  EXPECT_TRUE(chained->IsDone());
  EXPECT_NE(chained->Result(), nullptr);
  bool late = false;
  // On a finished request the callback runs at once, within OnDone itself, so a late listener does
  // not wait for another tick.
  chained->OnDone([&](const std::shared_ptr<Picture>&) { late = true; });  // already done
  EXPECT_TRUE(late);
}

TEST_F(ResourceStoreTest, ListingAndRescanSeeFilesAndRegistrations) {
  store_.RegisterPrefab("Sounds/Generated", [](engine::Transform*) { return nullptr; });
  // Button appears once although two files share the path, and registrations are listed together
  // with files. Unknown.xyz is left out because no loader takes its extension.
  EXPECT_EQ(store_.List("Sounds"),
            (std::vector<std::string>{"Sounds/Button", "Sounds/Generated"}));  // not Unknown
  EXPECT_EQ(store_.Load<TextAsset>("Texts/Later"), nullptr);
  Write("root/Texts/Later.txt", "new");
  // The same lookup fails before and after the file is written: a miss does not make the store
  // look at the disk again.
  EXPECT_EQ(store_.Load<TextAsset>("Texts/Later"), nullptr);  // the index is kept until asked
  store_.Rescan();
  ASSERT_NE(store_.Load<TextAsset>("Texts/Later"), nullptr);
  EXPECT_EQ(store_.Load<TextAsset>("Texts/Later")->Text(), "new");
}

TEST_F(ResourceStoreTest, ALoaderComesAndGoesWithTheFilesItLoaded) {
  // Holding on to the first sound keeps its address in use, so the later check that the new one
  // differs cannot be fooled by reused memory.
  const auto first = store_.Load<Sound>("Sounds/Button");
  ASSERT_NE(first, nullptr);
  // Removing the loader must also drop what it had loaded; otherwise the next lookup would still
  // answer the cached sound.
  store_.UnregisterLoader({".snd"});
  EXPECT_EQ(store_.Load<Sound>("Sounds/Button"), nullptr) << "no loader, no sounds";
  store_.RegisterLoader({".SND"}, [](const AssetFile&) {
    return LoadedAsset{std::make_shared<Sound>(), {}};
  });
  const auto again = store_.Load<Sound>("Sounds/Button");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first) << "loaded anew by the new loader";
  EXPECT_EQ(store_.Load<Picture>("Sprites/Plain"), store_.Load<Picture>("Sprites/Plain"));
  EXPECT_EQ(pictureLoads_, 1) << "files of other loaders stay loaded";
}

// A kind that refers to other paths (a material naming its texture) may load through the same
// store; a file that names itself finds nothing instead of recursing.
TEST_F(ResourceStoreTest, ALoaderMayLoadOtherPathsAndAFileNamingItselfFindsNothing) {
  struct Reference : Asset {
    std::shared_ptr<Asset> target;
  };
  Write("root/Refs/ToPlain.ref", "Sprites/Plain");
  Write("root/Refs/ToSelf.ref", "Refs/ToSelf");
  store_.Rescan();
  store_.RegisterLoader({".ref"}, [this](const AssetFile& file) {
    auto reference = std::make_shared<Reference>();
    // The file's contents are the path to load, so the store is entered again while it is still
    // loading this file. For ToSelf the inner call asks for the file in progress and gets null,
    // which ends the recursion.
    reference->target = store_.Load<Asset>(Read(file.file));
    return LoadedAsset{reference, {}};
  });
  const auto toPlain = store_.Load<Reference>("Refs/ToPlain");
  ASSERT_NE(toPlain, nullptr);
  EXPECT_EQ(toPlain->target, store_.Load<Picture>("Sprites/Plain"));
  const auto toSelf = store_.Load<Reference>("Refs/ToSelf");
  // The outer load still succeeds; just the reference inside it is empty.
  ASSERT_NE(toSelf, nullptr);
  EXPECT_EQ(toSelf->target, nullptr);
}

// A plain TEST without the fixture: it reads the real assets through the shared default store, so
// it depends on the repository's files and not on a temporary tree.
TEST(ResourceStoreDefaultTest, TheGameStoreFindsTheRepositoryAssets) {
  auto table = ResourceStore::Default().Load<TextAsset>("masterdata/StageNormal");
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->Json(), nullptr);
  EXPECT_TRUE(table->Json()->contains("Values"));
}

}  // namespace

namespace {

// A path whose file is no regular file is not served, and the store can say what stands in
// its place, so that an error line about it tells a pipe from a folder from a broken link.
TEST_F(ResourceStoreTest, APathWhoseFileIsNoRegularFileIsExplained) {
  const std::filesystem::path stage = Dir() / "root" / "Stage";
  std::filesystem::create_directories(stage / "Folder.json");
  // Opening a FIFO for reading normally blocks until a writer appears, so a store that tried to
  // load this entry would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((stage / "Pipe.json").c_str(), 0644), 0);
  // The target is never created, which makes this a link to nothing. The next link leads to a real
  // folder, so its reason names the folder and adds that a link was followed.
  std::filesystem::create_symlink(stage / "gone.json", stage / "Dangling.json");
  std::filesystem::create_directory_symlink(stage / "Folder.json", stage / "LinkedFolder.json");
  Write("root/Stage/Plain.json", "{}");
  store_.Rescan();
  struct Case {
    const char* path;
    // The beginning of the expected text and not all of it: the reason for the broken link goes on
    // after the opening bracket.
    const char* reason;  // "" when there is nothing to explain
  };
  const Case cases[] = {
      {"Stage/Folder", "Stage/Folder.json is a folder, not a file"},
      {"Stage/Pipe", "Stage/Pipe.json is a pipe (FIFO), not a file"},
      {"Stage/Dangling", "Stage/Dangling.json is a link to nothing ("},
      {"Stage/LinkedFolder", "Stage/LinkedFolder.json is a folder, not a file (through a link)"},
      {"Stage/Plain", ""},
      {"Stage/Missing", ""},
      {"../outside/Secret", ""},  // never looks outside the root
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Plain.json is a regular file that loads, so the expectation of null does not apply to it; it
    // is here to show that a healthy path gets no explanation.
    if (std::string(c.path) != "Stage/Plain") {
      EXPECT_EQ(store_.Load<Asset>(c.path), nullptr);
    }
    const std::string why = store_.WhyNoFile(c.path);
    // Checked apart because starts_with is true of any text when the expected beginning is empty,
    // so an unwanted explanation would go unnoticed.
    if (c.reason[0] == '\0') {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_TRUE(why.starts_with(c.reason)) << why;
    }
  }
}

}  // namespace
