/*
 * Checks what a PreferenceStore answers and what it leaves on disk when the file is reopened,
 * damaged, not writable, short of room or without a folder. A typical test writes through one
 * store, lets it close and opens prefs.sqlite again, so the second store's answers come from the
 * file and not from memory. Damage is done behind the store, by raw bytes or by SQL on a second
 * connection. Results are read from three places: the store's answers, the files in the temporary
 * folder, and the problem log, whose length is noted first where earlier entries may be in it.
 */
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <map>

#include "engine/assets/DataDirectory.h"
#include "engine/assets/PreferenceStore.h"
#include "engine/assets/Preferences.h"
#include "tests/engine/assets/AssetsFixture.h"
#include "tests/support/AsNobody.h"
#include "tests/support/SmallDisk.h"

namespace {

using engine::PreferenceStore;
using engine::PreferenceValue;

// File, Open and MovedAside all start from Dir(), so a test that wipes that folder starts over
// with no database and nothing moved aside.
class PreferenceStoreTest : public assets_test::TempDirTest {
 protected:
  std::filesystem::path File() const { return Dir() / "prefs.sqlite"; }
  std::unique_ptr<PreferenceStore> Open() const { return PreferenceStore::OpenFile(File()); }
  // Directory order is unspecified, so callers go by the number of files found or by their
  // contents, not by position.
  std::vector<std::filesystem::path> MovedAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
      if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }
  // Runs SQL on the file behind the store's back.
  void Sql(const std::string& sql) const {
    // This is a second connection to the same file. A store that is open meanwhile is not told of
    // the change and meets it at its next access to the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // EXPECT and not ASSERT: an ASSERT would return here, and the error text and the connection
    // would never be released.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // On success the pointer is still null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
  }
};

// get_if answers null for a type the variant does not hold, so one setter runs per value. The
// setters' results are dropped here; the callers read the values back instead.
void Store(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
  if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
  if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// What each typed read gives for a stored value, with defaults -1, -1.5 and "dflt".
struct ReadCase {
  // The key is not part of the case: it is "k" plus the row's index, so row 0 is written and read
  // as "k0" in both stores.
  PreferenceValue stored;
  int asInt;
  float asFloat;
  std::string asString;
};

// A float has 24 significant bits, so INT_MAX (2147483647) rounds up to 2147483648, while INT_MIN
// is a power of two and converts exactly. Where a conversion is refused, the row holds the
// caller's default instead: 2.75 read as int gives -1, not 2.
const ReadCase ReadCases[] = {
    {7, 7, 7.0f, "dflt"},                       // an int reads as float too
    {INT_MAX, INT_MAX, 2147483648.0f, "dflt"},  // nearest float
    {INT_MIN, INT_MIN, -2147483648.0f, "dflt"},
    {2.75f, -1, 2.75f, "dflt"},            // a float does not read as int (no silent truncation)
    {std::string("12"), -1, -1.5f, "12"},  // a string never reads as a number
    {std::string(""), -1, -1.5f, ""},
};

// HasKey must be true even where a typed read gives its default. That tells a key of another type
// from a key that does not exist.
void ExpectReads(const PreferenceStore& store, const std::string& key, const ReadCase& c) {
  EXPECT_TRUE(store.HasKey(key));
  EXPECT_EQ(store.GetInt(key, -1), c.asInt);
  EXPECT_EQ(store.GetFloat(key, -1.5f), c.asFloat);
  EXPECT_EQ(store.GetString(key, "dflt"), c.asString);
}

TEST_F(PreferenceStoreTest, TypedReadsFollowTheConversionRulesInMemoryAndAfterReopening) {
  auto memory = PreferenceStore::InMemory();
  {
    // The inner scope closes this store before the file is opened again, so the second half cannot
    // be answered from the first store's memory.
    auto file = Open();
    ASSERT_TRUE(file->IsPersistent());
    for (size_t i = 0; i < std::size(ReadCases); ++i) {
      Store(*memory, "k" + std::to_string(i), ReadCases[i].stored);
      Store(*file, "k" + std::to_string(i), ReadCases[i].stored);
    }
  }
  auto reopened = Open();
  for (size_t i = 0; i < std::size(ReadCases); ++i) {
    SCOPED_TRACE(i);
    ExpectReads(*memory, "k" + std::to_string(i), ReadCases[i]);
    ExpectReads(*reopened, "k" + std::to_string(i), ReadCases[i]);
  }
}

TEST_F(PreferenceStoreTest, MissingKeysAnswerTheDefaults) {
  auto store = Open();
  EXPECT_FALSE(store->HasKey("nothing"));
  EXPECT_EQ(store->GetInt("nothing", 42), 42);
  // Without a default argument the answer is the type's empty value: 0 here, the empty string
  // below.
  EXPECT_EQ(store->GetInt("nothing"), 0);
  EXPECT_EQ(store->GetFloat("nothing", 0.25f), 0.25f);
  EXPECT_EQ(store->GetString("nothing", "x"), "x");
  EXPECT_EQ(store->GetString("nothing"), "");
}

TEST_F(PreferenceStoreTest, OverwritesDeletesAndDeleteAllAreKeptAcrossReopening) {
  {
    // Two writes to one key with different types, and a key that is set and deleted within the
    // same session: the next scope must see just the end result of each.
    auto store = Open();
    store->SetInt("coins", 10);
    store->SetString("coins", "many");  // the type follows the last write
    store->SetFloat("volume", 0.5f);
    store->SetInt("gone", 1);
    EXPECT_TRUE(store->DeleteKey("gone"));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(store->Save());
  }
  {
    auto store = Open();
    EXPECT_EQ(store->GetString("coins"), "many");
    // The default -1 shows that the earlier int 10 is gone and was not kept beside the string.
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("volume"));
    // Written after DeleteAll in the same session: the last block expects this key to survive
    // while the older ones stay deleted, so the wipe must not reach later writes.
    store->SetInt("after", 3);
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_FALSE(store->HasKey("volume"));
  EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_F(PreferenceStoreTest, AwkwardKeysAndValuesRoundTripUnchanged) {
  // The explicit length 10 keeps the bytes after the NUL; built from the bare literal, the string
  // would end at "nul". The other keys hold quotes, SQL text, nothing at all and non-ASCII
  // characters, which break if a key is pasted into a statement or treated as a C string.
  const std::string keys[] = {"it's", "a\"b",    "x'); DROP TABLE prefs; --",
                              "",     "键 キー", std::string("nul\0inside", 10)};
  const float floats[] = {std::numeric_limits<float>::infinity(), -0.0f,
                          std::numeric_limits<float>::denorm_min(), 0.1f};
  {
    auto store = Open();
    // Each value is built from its own key, so two keys falling together would show as a wrong
    // value. It also carries the quote or NUL of the key into the value column.
    for (const std::string& key : keys) store->SetString(key, key + "|value'");
    for (size_t i = 0; i < std::size(floats); ++i)
      store->SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the array because the check there compares bits, and for a NaN this test asks
    // only that it is still a NaN.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  auto store = Open();
  for (const std::string& key : keys) EXPECT_EQ(store->GetString(key), key + "|value'") << key;
  for (size_t i = 0; i < std::size(floats); ++i) {
    const float read = store->GetFloat("f" + std::to_string(i));
    // Compares bits, because -0.0f == 0.0f is true and a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(std::memcmp(&read, &floats[i], sizeof read), 0) << i;
  }
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_TRUE(store->HasKey("x'); DROP TABLE prefs; --"));
}

TEST_F(PreferenceStoreTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
  struct Damage {
    const char* name;
    std::function<void()> make;
  };
  // The four cases fail at different depths: no SQLite header, a valid 16-byte header with 4000
  // junk bytes after it, a readable database whose table has the wrong columns, and a path that is
  // no file at all.
  const Damage damages[] = {
      {"not a database", [this] { Write("prefs.sqlite", "garbage, not SQLite"); }},
      {"header of a database, then garbage",
       [this] {
         Write("prefs.sqlite", std::string("SQLite format 3\0", 16) + std::string(4000, '\x5a'));
       }},
      {"a table of another shape", [this] { Sql("CREATE TABLE prefs (something_else INTEGER)"); }},
      {"a folder in the file's place", [this] { std::filesystem::create_directories(File()); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Emptying the folder for each case is what lets the check below expect exactly one moved
    // file.
    std::filesystem::remove_all(Dir());
    std::filesystem::create_directories(Dir());
    damage.make();
    // For the folder case there are no bytes to compare, so the content check further down is
    // skipped.
    const bool wasFile = std::filesystem::is_regular_file(File());
    const std::string before = wasFile ? Read(File()) : "";
    // The log keeps the entries of earlier rounds, so a new report shows only as growth over this
    // count.
    const size_t problems = Problems().size();

    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("anything"));
    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    if (wasFile) {
      // EXPECT_TRUE on the comparison keeps thousands of raw bytes out of a failure message, which
      // EXPECT_EQ would print.
      EXPECT_TRUE(Read(moved[0]) == before);  // kept as it was, for a look later
    }
    ASSERT_GT(Problems().size(), problems);
    EXPECT_NE(Problems().back().find("moved to"), std::string::npos) << Problems().back();

    EXPECT_TRUE(store->SetInt("fresh", 1));
    // Closes the replacement file so that the next line truly reads it from disk. A second moved
    // file after that would mean the replacement was itself taken for damaged.
    store.reset();
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
    EXPECT_EQ(MovedAside().size(), 1u);  // the new file is sound
  }
}

// A file this process may not write (read-only, or another user's) is not damaged: the store
// runs in memory with whatever it could read, and the file stays exactly as it was. As root the
// check runs as "nobody", for whom the root-owned file and folder are another user's.
TEST_F(PreferenceStoreTest, AFileThatMayNotBeWrittenIsReadIntoMemoryAndLeftUntouched) {
  using std::filesystem::perms;
  struct Case {
    const char* name;
    perms mode;
    const char* expected;
  };
  // Both modes end in memory and accept the write; they differ in the old value. A readable file
  // still gives old=1, an unreadable one leaves the default -1.
  const Case cases[] = {
      {"read-only", perms::owner_read | perms::group_read | perms::others_read,
       "memory old=1 set new=2"},
      {"unreadable", perms::none, "memory old=-1 set new=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Dir());
    std::filesystem::create_directories(Dir());
    std::filesystem::permissions(Dir(), perms::owner_all | perms::group_read | perms::group_exec |
                                            perms::others_read | perms::others_exec);
    // The temporary store is destroyed at the end of this statement, so the bytes read next are
    // those of a closed file.
    Open()->SetInt("old", 1);
    const std::string before = Read(File());
    std::filesystem::permissions(File(), c.mode);

    // Everything observed is folded into one string, so a single comparison covers persistence,
    // the old value, the write's result and the new value.
    const auto run = test_support::AsUnprivileged([this] {
      auto store = Open();
      std::string out = store->IsPersistent() ? "persistent" : "memory";
      out += " old=" + std::to_string(store->GetInt("old", -1));
      out += store->SetInt("new", 2) ? " set" : " refused";
      return out + " new=" + std::to_string(store->GetInt("new", -1));
    });
    if (!run.ran) GTEST_SKIP() << run.skipReason;
    EXPECT_EQ(run.output, c.expected);
    // The "unreadable" case took away even the owner's read permission, so it is given back before
    // the contents can be compared.
    std::filesystem::permissions(File(), perms::owner_read, std::filesystem::perm_options::add);
    EXPECT_TRUE(Read(File()) == before) << "the file is left as it was";
    EXPECT_TRUE(MovedAside().empty());
  }
}

// Both the preference file and the progress file use one rule: the first free name of
// "<file>.corrupt-<UTC time>", then "-2", "-3", ...; an earlier one is never replaced.
TEST_F(PreferenceStoreTest, ADamagedFileMovedAsideNeverReplacesAnEarlierOne) {
  const std::time_t now = std::time(nullptr);
  std::vector<std::filesystem::path> earlier;
  // Taking the names of this second and the next means the store finds its first choice occupied
  // in either, and must go on to "-2".
  for (std::time_t t : {now, now + 1}) {  // the move may happen in the next second
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    earlier.push_back(Write(std::string("prefs.sqlite.corrupt-") + stamp, "earlier"));
  }
  Write("prefs.sqlite", "garbage, not SQLite");
  auto store = Open();
  EXPECT_TRUE(store->IsPersistent());
  std::vector<std::filesystem::path> moved;
  for (const auto& file : MovedAside()) {
    // MovedAside also returns the two files planted above, so the newly moved one is picked out by
    // its contents.
    if (Read(file) == "garbage, not SQLite") moved.push_back(file);
  }
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(moved[0].string().ends_with("-2")) << moved[0];
  for (const auto& file : earlier) EXPECT_EQ(Read(file), "earlier") << file;
}

TEST_F(PreferenceStoreTest, RowsWithBadValuesAreSkippedAndTheRestLoads) {
  Open()->SetInt("good", 5);
  // 4294967296 is 2 to the power 32: cut down to 32 bits it would quietly become 0, so the row
  // must be dropped and not narrowed. Three bad rows give the three log entries counted below, and
  // the file itself stays in place.
  Sql("INSERT INTO prefs (key, type, value) VALUES ('unknown type', 9, 1), "
      "('int too big', 0, 4294967296), ('int as text', 0, 'seven')");
  auto store = Open();
  EXPECT_EQ(store->GetInt("good"), 5);
  EXPECT_FALSE(store->HasKey("unknown type"));
  EXPECT_FALSE(store->HasKey("int too big"));
  EXPECT_FALSE(store->HasKey("int as text"));
  EXPECT_EQ(Problems().size(), 3u);
  EXPECT_TRUE(MovedAside().empty());
}

// A disk with only a few KiB free makes every open fail with an I/O error; that is no damage.
// The healthy file (closed cleanly, or with the log a killed writer left) stays where it is
// with all its values, the store serves them from memory for the session, and once there is
// room again the next open writes to it as before.
TEST_F(PreferenceStoreTest, ANearlyFullDiskKeepsTheFileAndServesItsValuesFromMemory) {
  for (const bool killedWriter : {false, true}) {
    for (const size_t freeKiB : {4, 8, 16, 24}) {
      SCOPED_TRACE(std::string(killedWriter ? "log of a killed writer, " : "closed cleanly, ") +
                   std::to_string(freeKiB) + " KiB free");
      test_support::SmallDisk disk(512 * 1024);
      if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
      const std::filesystem::path file = disk.Path() / "prefs.sqlite";
      auto fill = [&file] {
        auto store = PreferenceStore::OpenFile(file);
        store->SetString("Agree to the privacy policy", "Agreed");
        store->SetInt("QuorbelinTestBrawns", 17);
        store->SetInt("TestLevels", 3);
      };
      if (killedWriter) {
        const pid_t child = ::fork();
        if (child == 0) {
          fill();
          std::fflush(nullptr);
          ::_exit(0);  // before the store closes: its write-ahead log stays behind
        }
        int status = 0;
        ::waitpid(child, &status, 0);
      } else {
        fill();
      }
      // Listed before the disk is filled, so nothing that FillLeaving may create is counted among
      // the files that must survive.
      std::map<std::string, std::string> before;
      for (const auto& entry : std::filesystem::directory_iterator(disk.Path()))
        before[entry.path().filename().string()] = Read(entry.path());
      disk.FillLeaving(freeKiB * 1024);
      const size_t problems = Problems().size();

      auto store = PreferenceStore::OpenFile(file);
      EXPECT_EQ(store->GetString("Agree to the privacy policy"), "Agreed");
      EXPECT_EQ(store->GetInt("QuorbelinTestBrawns"), 17);
      EXPECT_EQ(store->GetInt("TestLevels"), 3);
      store->SetInt("QuorbelinTestBrawns", 16);
      EXPECT_EQ(store->GetInt("QuorbelinTestBrawns"), 16);
      // The store is closed before the folder is examined, so anything it does to its files while
      // closing is covered too.
      store.reset();
      for (const auto& entry : std::filesystem::directory_iterator(disk.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.find(".corrupt-") != std::string::npos) << "moved aside: " << name;
      }
      for (const auto& [name, bytes] : before) {
        EXPECT_TRUE(std::filesystem::exists(disk.Path() / name)) << name << " vanished";
      }
      EXPECT_TRUE(std::filesystem::is_regular_file(file));
      // A report is allowed but not required. If there is one, the first new entry sits at index
      // `problems`, and it must not speak of moving the file.
      if (Problems().size() > problems) {
        EXPECT_EQ(Problems()[problems].find("moved"), std::string::npos) << Problems()[problems];
      }

      disk.Empty();
      // Checks the two values that were not changed on the full disk. The 16 is left out, since
      // that write may have reached memory only.
      auto roomy = PreferenceStore::OpenFile(file);
      EXPECT_TRUE(roomy->IsPersistent());
      EXPECT_EQ(roomy->GetString("Agree to the privacy policy"), "Agreed");
      EXPECT_EQ(roomy->GetInt("TestLevels"), 3);
    }
  }
}

TEST_F(PreferenceStoreTest, WithNoUsableFolderTheStoreRunsInMemory) {
  // A regular file stands where the folder should be, so no folder can be made there, not even by
  // root, whom permission bits would not stop.
  Write("plain-file", "x");
  auto store = PreferenceStore::OpenFile(Dir() / "plain-file" / "prefs.sqlite");
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_FALSE(Problems().empty());
  EXPECT_TRUE(store->SetInt("k", 2));
  EXPECT_EQ(store->GetInt("k"), 2);
}

TEST_F(PreferenceStoreTest, AWriteThatCannotBeCommittedIsReportedAndHeldForTheSession) {
  auto store = Open();
  store->SetInt("k", 1);
  // The store keeps its own copy of the values, so GetInt still answers 2 although the table is
  // gone. The failure shows in the results of SetInt and Save and in the log.
  Sql("DROP TABLE prefs");  // the next write fails like a full or broken disk would
  EXPECT_FALSE(store->SetInt("k", 2));
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(store->GetInt("k"), 2);
  EXPECT_FALSE(Problems().empty());
}

TEST_F(PreferenceStoreTest, AWriteOfTheValueAKeyHoldsCommitsNothing) {
  auto store = Open();
  store->SetFloat("Volume", 1.0f);
  Sql("DROP TABLE prefs");  // any write that reaches the file now fails
  EXPECT_TRUE(store->SetFloat("Volume", 1.0f)) << "the same value and type: nothing to write";
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->SetInt("Volume", 1)) << "another type is a change";
  // The store already holds int 1 from the failed call above, yet this must not count as
  // unchanged: the file never received it, and answering true would hide the loss.
  EXPECT_FALSE(store->SetInt("Volume", 1)) << "after a failure every write goes through";
}

TEST_F(PreferenceStoreTest, TheFacadeOpensPrefsInTheDataDirectoryOnFirstUse) {
  engine::DataDirectory::Set(Dir() / "data" / "quorbelin");
  // Closes whatever store the process had open, so that the next access opens one in the directory
  // just set.
  engine::Preferences::Close();
  engine::Preferences::SetInt("Ingame", 4);
  EXPECT_TRUE(std::filesystem::exists(Dir() / "data" / "quorbelin" / "prefs.sqlite"));
  // After this Close the read below has to open the file again, which shows that the value was
  // committed.
  engine::Preferences::Close();
  EXPECT_EQ(engine::Preferences::GetInt("Ingame"), 4);
  EXPECT_TRUE(engine::Preferences::Store().IsPersistent());

  engine::Preferences::UseInMemory();
  // The in-memory store starts empty and does not look at the file, where "Ingame" is still
  // stored.
  EXPECT_FALSE(engine::Preferences::HasKey("Ingame"));
  engine::Preferences::SetFloat("volume", 0.5f);
  EXPECT_EQ(engine::Preferences::GetFloat("volume"), 0.5f);
  EXPECT_TRUE(engine::Preferences::Save());
  // The facade is reached through static calls, so its store outlives the fixture; closing it
  // keeps these values away from later tests in the same process.
  engine::Preferences::Close();
  engine::DataDirectory::Set("");
}

}  // namespace
