#pragma once
// The receiver's native ad routes: "callNaviteData" and "callIconNaviteData" read the host's
// record and show it on the scene's card (ADCanvasInfo) or icon view (ADCanvasIconInfo);
// "hideNavite" and "hideIconNavite" close them without a report; "IconSetActive" shows or hides
// the icon view; "abMask" hides the scene's JADMask views. A record that cannot be read or a
// view missing from the scene is logged and nothing is shown.
class ClientIdeMessage;

class NativeAdRoutes {
 public:
  static void Install(ClientIdeMessage& receiver);
};
