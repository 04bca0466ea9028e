/*
 * Turns a run into bytes and back, and keeps the result as one file per stage. Offer goes through
 * Load first, so a candidate is measured against what still decodes on disk, and a file that does
 * not decode is out of the way before a new one is written. Encode and Decode must change
 * together: the layout has no field tags, so the order of the calls is the format. No run is
 * cached; the directory is the only state, and each Load or Offer with a usable name looks at the
 * disk again.
 */
#include "persistence/BestRunStore.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/assets/DamagedFile.h"
#include "engine/core/Log.h"
#include "persistence/PlatformDataPathProvider.h"
#include "persistence/SimpleSaveDataController.h"

namespace {

constexpr char Magic[4] = {'Q', 'R', 'U', 'N'};
constexpr uint32_t Format = 1;

// Shifts the lowest byte out first, so the bytes do not depend on the machine's own order: 258
// (0x102) becomes 02 01 00 00.
void Put(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads the bytes in order; every read past the end fails.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  bool U32(uint32_t& v) {
    if (Left() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[at_++]) << (8 * i);
    return true;
  }
  // Hands out a pointer into the vector, not a copy, so it is good only while the vector lives.
  // Comparing `n` with Left() instead of adding it to `at_` keeps a huge size read from the file
  // from overflowing the sum.
  bool Bytes(size_t n, const uint8_t*& data) {
    if (Left() < n) return false;
    data = bytes_.data() + at_;
    at_ += n;
    return true;
  }
  size_t Left() const { return bytes_.size() - at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  // Never passes bytes_.size(), which keeps the unsigned subtraction in Left() from wrapping.
  size_t at_ = 0;
};

}  // namespace

BestRunStore::BestRunStore(std::string directory)
    : directory_(
          directory.empty()
              ? (std::filesystem::path(SimpleFileSystem::PlatformDataPathProvider::GetDirectory()) /
                 FolderName)
                    .string()
              : std::move(directory)) {}

// Dots and path separators are refused, so a name can neither lead out of the directory nor bring
// its own extension.
bool BestRunStore::IsFileSafeName(const std::string& stage) {
  if (stage.empty() || stage.size() > 64) return false;
  for (char c : stage)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

// The pose values must hold whole steps. Steps() rounds down while the loop writes every float: 2
// bodies with 30 floats would announce 2 steps (28 floats), and Decode would refuse the 8 extra
// bytes.
std::vector<uint8_t> BestRunStore::Encode(const BestRun& run) {
  std::vector<uint8_t> out(Magic, Magic + 4);
  Put(out, Format);
  Put(out, static_cast<uint32_t>(run.score));
  Put(out, static_cast<uint32_t>(run.replay.size()));
  out.insert(out.end(), run.replay.begin(), run.replay.end());
  Put(out, static_cast<uint32_t>(run.poses.bodies));
  Put(out, static_cast<uint32_t>(run.poses.Steps()));
  for (float f : run.poses.values) {
    uint32_t bits;
    // Copies the bit pattern; a cast would convert the value and lose the fraction.
    std::memcpy(&bits, &f, 4);
    Put(out, bits);
  }
  return out;
}

std::optional<BestRun> BestRunStore::Decode(const std::vector<uint8_t>& bytes, std::string& error) {
  Reader in(bytes);
  const uint8_t* magic = nullptr;
  uint32_t format = 0, score = 0, replaySize = 0, bodies = 0, steps = 0;
  if (!in.Bytes(4, magic) || std::memcmp(magic, Magic, 4) != 0) {
    error = "not a best-run file";
    return std::nullopt;
  }
  // A file that ends right after the magic leaves `format` at 0 and is reported as format 0.
  if (!in.U32(format) || format != Format) {
    error = "best-run format " + std::to_string(format) + " is not " + std::to_string(Format);
    return std::nullopt;
  }
  const uint8_t* replay = nullptr;
  if (!in.U32(score) || !in.U32(replaySize) || !in.Bytes(replaySize, replay) || !in.U32(bodies) ||
      !in.U32(steps)) {
    error = "cut short";
    return std::nullopt;
  }
  // The limits come first so that the product stays small (at most 64 × 3000 × 7 × 4 = 5,376,000
  // bytes) and a false count cannot cause a huge resize below. The sizes must match exactly, so
  // trailing bytes are refused too.
  if (bodies > MaxBodies || steps > MaxSteps ||
      in.Left() != size_t{bodies} * steps * PoseTrack::FloatsPerBody * 4) {
    error = "the poses do not add up (" + std::to_string(bodies) + " bodies, " +
            std::to_string(steps) + " steps, " + std::to_string(in.Left()) + " bytes)";
    return std::nullopt;
  }
  BestRun run;
  run.score = static_cast<int32_t>(score);
  run.replay.assign(reinterpret_cast<const char*>(replay), replaySize);
  run.poses.bodies = static_cast<int>(bodies);
  run.poses.values.resize(size_t{bodies} * steps * PoseTrack::FloatsPerBody);
  for (float& f : run.poses.values) {
    uint32_t bits = 0;
    // The result needs no check: the size test above proved that exactly these floats remain.
    in.U32(bits);
    std::memcpy(&f, &bits, 4);
    if (!std::isfinite(f)) {
      error = "a pose that is not a finite number";
      return std::nullopt;
    }
  }
  return run;
}

std::optional<BestRun> BestRunStore::Load(const std::string& stage) const {
  if (!IsFileSafeName(stage)) return std::nullopt;
  SimpleFileSystem::SimpleSaveDataController files(directory_);
  const std::string name = stage + Extension;
  if (!files.Exists(name)) return std::nullopt;
  std::string error;
  try {
    // A failed decode falls through with its reason in `error` and shares the handling below with
    // a failed read.
    if (std::optional<BestRun> run = Decode(files.Load(name), error)) return run;
  } catch (const std::system_error& e) {
    error = e.what();
  }
  std::string moveError;
  // Once the file is moved, its name is free: the next Load finds nothing and the next Offer can
  // store.
  const auto aside = engine::DamagedFile::MoveAside(files.PathOf(name), &moveError);
  engine::Log::Warning("best run of " + stage + " does not read (" + error + "); " +
                       (aside ? "moved aside to " + aside->string() : "left (" + moveError + ")") +
                       "; the stage plays without it");
  return std::nullopt;
}

bool BestRunStore::Offer(const std::string& stage, const BestRun& run) const {
  if (!IsFileSafeName(stage)) {
    engine::Log::Warning("best run: the stage name '" + stage + "' cannot name a file");
    return false;
  }
  // A tie keeps the older run: 120 offered against a stored 120 answers false.
  if (std::optional<BestRun> stored = Load(stage); stored && stored->score >= run.score)
    return false;
  std::error_code ec;
  // This overload reports through `ec` instead of throwing outside the try block; a folder that is
  // still missing is left for the save to report.
  std::filesystem::create_directories(directory_, ec);
  SimpleFileSystem::SimpleSaveDataController files(directory_);
  try {
    files.RemoveStaleTemporaryFiles();
    files.Save(stage + Extension, Encode(run));
  } catch (const std::system_error& e) {
    engine::Log::Error("best run of " + stage + " not saved (" + e.what() +
                       "); the previous best stays");
    return false;
  }
  return true;
}
