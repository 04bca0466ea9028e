#pragma once
// The one receiver of the native host's answers: a persistent scene object the host addresses
// by name. It holds the callbacks of the requests still waiting (ClientIdeSystem stores them
// before it sends) and serves each answer to the one waiting for it:
//  - queues (ActionCh, ActionBool): first in, first out; every answer, a rejected one too,
//    serves the oldest request and removes it, so one bad answer never shifts the later ones
//    onto the wrong requests; they grow by one per request the host took and shrink by one
//    per answer;
//  - picture requests (ActionIMG): an answer names the index it answers, and serves the
//    oldest request that asked for that index, whatever order the host answers in; requests
//    whose parameter is no index are served in order by answers no request names; a rejected
//    answer (no index) serves the oldest request. An answer that names an index no request
//    waits for is held (the newest MaxHeldPictures) and serves the next request for it, which
//    is then not sent: its answer is already here;
//  - a picture request its caller gave up on (PictureWait::Abandon, after a time-out) stays
//    queued for its late answer, which is dropped with it; once an answer serves a request
//    queued after it, its own answer is taken as never coming and it goes;
//  - single slots (Action, ActionString, ActionAb): a new request replaces a callback that is
//    still waiting, which is then never called.
// An answer with no waiting request is dropped (a channel answer still updates the stored
// configuration). The first receiver to wake becomes Instance() for the whole process and
// survives scene loads; any later one destroys its own object when it wakes. Main loop only.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "host/ChannelObj.h"
#include "host/HostPicture.h"
#include "host/PictureAnswer.h"

class ClientIdeMessage : public engine::Behaviour {
 public:
  using BoolCallback = std::function<void(bool)>;
  using PictureCallback = std::function<void(HostPictureRef)>;
  using ChannelCallback = std::function<void(const ChannelObj&)>;
  using StringCallback = std::function<void(const std::string&)>;
  using StringArrayCallback = std::function<void(const std::vector<std::string>&)>;
  using RouteHandler = std::function<void(const std::string&)>;

  // The object name the hosts of this game address unless a scene names the receiver
  // otherwise.
  static constexpr const char* ObjectName = "ClientIdeMessage";

  // The live receiver of the process; null before the first one woke or after it was freed.
  static ClientIdeMessage* Instance();

  // A waiting picture request: the index it asked for (the parameter read as a decimal
  // integer; none when it was not one) and whether its caller gave up waiting.
  struct PictureWait {
    std::optional<int> index;
    PictureCallback callback;
    std::shared_ptr<bool> abandoned = std::make_shared<bool>(false);
  };
  // The caller's handle on its picture request; a default one abandons nothing.
  class PictureTicket {
   public:
    PictureTicket() = default;
    explicit PictureTicket(std::weak_ptr<bool> abandoned) : abandoned_(std::move(abandoned)) {}
    // The callback will not be called; a late answer with the request's index is dropped.
    void Abandon() const {
      if (auto flag = abandoned_.lock()) *flag = true;
    }

   private:
    std::weak_ptr<bool> abandoned_;
  };

  // Waiting callbacks.
  BoolCallback Action;  // the rewarded video
  std::deque<PictureWait> ActionIMG;
  std::deque<ChannelCallback> ActionCh;
  std::deque<BoolCallback> ActionBool;  // shortcut queries
  StringCallback ActionString;          // the privacy text
  StringArrayCallback ActionAb;         // asset paths

  // The last channel configuration received (the defaults until the first valid answer).
  const ChannelObj& StoredChannel() const { return channel_; }
  // Kept with the configuration; no answer sets them.
  bool showAdView = false;
  bool showAdIconView = false;

  // Set in the scene: default pictures for picture answers without one (entry i-1 belongs to
  // request index i) and the design resolution of the canvas adjustment, pixels.
  std::vector<HostPictureRef> customizeImgArr;
  int width = 1080;
  int height = 1920;
  // The main camera's orthographic size (m) recorded when the current scene loaded; 0 until
  // one was recorded, and the camera is then left alone.
  static inline float OldorthographicSize = 0;

  // The host's answers (each also a message of the same name on this object).
  void callMsg(const std::string& info);
  void callFail(const std::string& info);
  void callChannel(const std::string& info);
  void callImgArr(const std::string& imgStr);
  // Picture answers held for a request not made yet.
  static constexpr size_t MaxHeldPictures = 8;
  // Delivers the held answer for `index` (with the host's next answers) to the request for it
  // just queued; false when none is held.
  bool ReleaseHeldPicture(int index);
  void callBool(const std::string& info);
  void callYSVal(const std::string& text);
  // As a message the paths come as a JSON array of texts.
  void callAbPath(const std::vector<std::string>& paths);
  // info: the usable screen size "width_height" in pixels, or empty for the screen's size.
  void AdjustCanvasScalers(const std::string& info);

  // Answers that drive screens built elsewhere (native ad views, lucky-bag events, the privacy
  // scene): the screen installs its handler here; without one the answer is logged and dropped.
  enum class Route {
    abMask,
    callNaviteData,
    callIconNaviteData,
    hideNavite,
    hideIconNavite,
    IconSetActive,
    callAcceptOperate,
    callSHowPP,
    OpenPrivacyPolicy,
  };
  static constexpr size_t RouteCount = 9;
  static const char* RouteName(Route route);
  // An empty handler removes the route's handler.
  void SetRouteHandler(Route route, RouteHandler handler);

  const char* TypeName() const override { return "ClientIdeMessage"; }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void RegisterRoutes();
  void OnSceneLoaded();
  // The picture a well-formed answer carries, or its default (entry index - 1), or none.
  HostPictureRef PictureFor(const PictureAnswer& answer) const;
  void ServeOldestPicture(const HostPictureRef& picture);

  ChannelObj channel_;
  std::deque<std::string> heldPictures_;  // answers ahead of their requests, oldest first
  std::array<RouteHandler, RouteCount> routeHandlers_;
  int sceneLoadedListener_ = 0;
};
