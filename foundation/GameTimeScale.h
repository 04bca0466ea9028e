#pragma once
// The one owner of the game's time scale. Every screen that stops the game while it shows (the
// pause card, a dialog opened during a stage, reward screens) takes a Hold and lets it go when
// it closes; game time runs (scale 1) exactly while no hold is left and stands (scale 0) while
// at least one is. Nothing else in the game sets the engine's time scale.
//
//   GameTimeScale::Hold hold = GameTimeScale::Stop("PausePanel");   // time stands
//   hold.Release();                     // or let it go out of scope: time runs if it was the last
//
// A Hold is move-only and releases itself once: on Release(), on destruction, or when another
// hold is moved into it. A screen that starts afresh (the start, menu and loading scenes) calls
// ReleaseAll(): holds left by a screen that went away are dropped (each logged by its holder's
// name) and time runs; their Hold objects then release nothing. Main loop only.
#include <cstdint>
#include <string>
#include <vector>

class GameTimeScale {
 public:
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { Release(); }

    // Lets go of this hold (nothing when it holds nothing or was dropped by ReleaseAll).
    void Release();
    // Whether this hold still stops time.
    bool Held() const;

   private:
    friend class GameTimeScale;
    explicit Hold(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;  // 0: holds nothing
  };

  // Stops game time until the returned hold is released. `holder` names it in the report and
  // in the log line of ReleaseAll.
  [[nodiscard]] static Hold Stop(std::string holder);
  // Drops every hold and lets time run.
  static void ReleaseAll();

  // Whether game time runs (no hold left).
  static bool Running() { return HoldCount() == 0; }
  static int HoldCount();
  // The holders' names, in the order their holds were taken.
  static std::vector<std::string> Holders();
};
