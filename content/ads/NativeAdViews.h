#pragma once
// The native ad views of the game, built once per run on canvases of their own above the
// panels and kept across scene loads: the card (ADCanvasInfo, at the bottom of the screen, on
// a 576 x 1024 canvas it sets up itself) and the icon view (ADCanvasIconInfo, a mini icon or
// a small card placed against an edge by the record). Both start hidden; the host's records
// show them. Which tap calls which operation:
//  - card or small card body, mini icon picture, action button: clickNativeBtn;
//  - text group: clickNativeTextGroup; the area around the close button: clickNativeCloseBg;
//  - close button (its hit area from the record, and the cross drawn in it): onNativeClose;
//  - download button: onNativeDownload.
class ADCanvasInfo;
class ADCanvasIconInfo;

class NativeAdViews {
 public:
  static constexpr int CanvasOrder = 90;  // above the game's panels, under the host overlay

  struct Built {
    ADCanvasInfo* card;
    ADCanvasIconInfo* icon;
  };
  static Built Create();
};
