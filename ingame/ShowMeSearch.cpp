/*
 * Runs the stage bot as a child process and turns its answer into a demonstration. Start launches
 * it, and OnUpdate gathers its output frame by frame until the output closes or the time limit
 * passes. A closed output goes through ParseAnswer; a good run is remembered and played, anything
 * else ends in Finish. state_ guards each step: Start does nothing while Looking, and Cancel and
 * OnUpdate do nothing otherwise.
 */
#include "ingame/ShowMeSearch.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/NewLanguageManager.h"

namespace {

bool Chinese() {
  return NewLanguageManager::mLanguage == Language::Chinese;
}

}  // namespace

void ShowMeSearch::Init(std::string stage, int stageOrder, ShowMeRun failed) {
  stage_ = std::move(stage);
  stageOrder_ = stageOrder;
  failed_ = std::move(failed);
}

void ShowMeSearch::Start() {
  if (state_ == State::Looking) return;
  // OnUpdate hands this same buffer to each Read, so text left from an earlier search must go
  // first.
  answer_.clear();
  std::string error;
  std::vector<std::string> arguments = {"--bot", "--stage-order", std::to_string(stageOrder_),
                                        "--seed", "1"};
  // With trials at 0 the option is left out and the bot uses its own default.
  if (trials > 0) arguments.insert(arguments.end(), {"--trials", std::to_string(trials)});
  child_ = engine::ChildProcess::Start(program, arguments, error, /*background=*/true);
  if (!child_) {
    Finish(State::Failed, error);
    return;
  }
  state_ = State::Looking;
  startedAt_ = std::chrono::steady_clock::now();
  engine::Log::Info("show me: the bot looks for a run of " + stage_);
}

void ShowMeSearch::Cancel() {
  if (state_ != State::Looking) return;
  child_.reset();  // stops and reaps it
  state_ = State::Idle;
  engine::Log::Info("show me: the search for a run of " + stage_ + " was left");
}

std::string ShowMeSearch::Note() const {
  switch (state_) {
    case State::Looking:
      return Chinese() ? "正在找示范…" : "Finding a run...";
    case State::TimedOut:
      return Chinese() ? "没能及时找到" : "Not found in time";
    case State::Failed:
      return Chinese() ? "没有找到示范" : "No run found";
    // Idle and Found have nothing to say.
    default:
      return {};
  }
}

void ShowMeSearch::OnUpdate() {
  if (state_ != State::Looking || !child_) return;
  const bool open = child_->Read(answer_, MaxAnswerBytes);
  if (!open) {
    const bool overflowed = child_->Overflowed();
    child_.reset();  // reaps it
    // Set beforehand for the overflow case, where ParseAnswer is skipped; otherwise ParseAnswer
    // replaces it when it fails.
    std::string error = "the bot's answer is over " + std::to_string(MaxAnswerBytes) + " bytes";
    std::optional<ShowMeRun> run = overflowed ? std::nullopt : ParseAnswer(answer_, stage_, error);
    if (!run) {
      Finish(State::Failed, error);
      return;
    }
    // The bot knows nothing of the failed attempt, so its score and checks are copied in for the
    // card to show afterwards.
    run->failedScore = failed_.failedScore;
    run->poseHeld = failed_.poseHeld;
    run->bossFell = failed_.bossFell;
    // Set before Play reloads the scene: if that destroys this object, the Cancel in OnDestroy
    // then finds no search to stop.
    state_ = State::Found;
    // Must precede Play, which takes the run by move.
    ShowMe::Remember(*run);
    ShowMe::Play(std::move(*run));
    return;
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - startedAt_;
  // Checked only after the read, so an answer completed by this frame still counts even if the
  // limit has just passed.
  if (spent.count() > timeLimitSeconds) {
    child_.reset();
    Finish(State::TimedOut, "no answer within " + std::to_string(timeLimitSeconds) + " s");
  }
}

void ShowMeSearch::OnDestroy() {
  Cancel();
}

void ShowMeSearch::Finish(State state, const std::string& why) {
  state_ = state;
  engine::Log::Warning("show me: no run of " + stage_ + " found: " + why);
}

std::optional<ShowMeRun> ShowMeSearch::ParseAnswer(const std::string& text,
                                                   const std::string& stage, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which fails the object check
  // below.
  const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
  if (!answer.is_object()) {
    error = "the bot's answer is not one JSON object";
    return std::nullopt;
  }
  // The fallback's type is the type expected: a missing field or one of another type yields the
  // fallback, so "found": 1 reads as false.
  const auto field = [&](const char* name, auto fallback) {
    const auto at = answer.find(name);
    using T = decltype(fallback);
    if (at == answer.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>)
      return at->is_boolean() ? at->get<bool>() : fallback;
    else
      return at->is_string() ? at->get<std::string>() : fallback;
  };
  if (!field("found", false)) {
    error = "the bot cleared the stage in none of its tries";
    return std::nullopt;
  }
  if (field("stage", std::string()) != stage) {
    error = "the bot answered for another stage";
    return std::nullopt;
  }
  std::optional<ShowMeRun> run =
      ShowMe::FromScript(stage, "bot", field("input", std::string()), "the bot's input", error);
  if (run && run->events.empty()) {
    error = "the bot's input holds no press";
    run.reset();
  }
  return run;
}
