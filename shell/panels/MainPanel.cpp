/*
 * Runs the home screen: wiring once in Init, the background picture and ad placement on each show,
 * and a refill poll every frame. Presses go out through StageFlow, AdShow or the UIManager, while
 * the coin and energy labels are redrawn from BrawnManager, so the panel keeps no balance of its
 * own. Work that can finish after the panel is gone, such as a host answer, holds a Ref to it and
 * tests that Ref first.
 */
#include "shell/panels/MainPanel.h"

#include <string>

#include "engine/tween/Tween.h"
#include "foundation/AlphaFade.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "shell/BrawnManager.h"
#include "shell/LevelUnlocks.h"
#include "shell/UIManager.h"
#include "shell/ads/AdShow.h"
#include "shell/dialogs/ExitPanel.h"
#include "shell/panels/PanelNames.h"
#include "shell/panels/PanelPicture.h"
#include "shell/panels/PictureRequest.h"
#include "shell/panels/StageFlow.h"

using engine::Color;

namespace {

void ShowButton(const engine::Ref<engine::UiButton>& button, bool show) {
  if (button) button->Owner().SetActive(show);
}

// A button that opens the panel of another screen by name: hidden while that panel's asset is
// not part of the game, so that no entry on the home screen leads nowhere.
void OpensPanel(
    const engine::Ref<engine::UiButton>& button, const char* panel,
    const std::function<void(engine::Ref<engine::UiButton>, std::function<void()>)>& wire) {
  if (!button) return;
  // Tested once, when Init wires the button, so a button hidden here is not brought back by this
  // class.
  if (!UIManager::HasPanelAsset(panel)) {
    button->Owner().SetActive(false);
    return;
  }
  // The name is captured as a bare pointer and read at click time, so it must outlive the button;
  // the PanelNames literals passed by Init do.
  wire(button, [panel] { UIManager::Instance().ShowPanel(panel); });
}

}  // namespace

void MainPanel::Init() {
  // Comes before anything here reads the wallet, so the labels filled at the end of Init show the
  // initialised values.
  BrawnManager::Instance().InitFirstRun();
  LevelUnlocks::Reconcile();  // a clear whose win card never showed still opens its next level
  engine::Ref<MainPanel> self(this);
  ClientIdeSystem::Control(ClientIde::ChannelInfo, [self](const ChannelObj& channel) {
    if (!self) return;
    ShowButton(self->moveBtn, channel.moreGames());
    ShowButton(self->privacyBtn, channel.ysclBtn());
  });

  // Wired without OnClick because PlayOne decides itself whether the button sound plays.
  if (playOneBtn)
    playOneBtn->AddClickListener([self] {
      if (self) self->PlayOne();
    });
  OnClick(privacyBtn, [] { AdShow::AdYscl(); });
  OnClick(moveBtn, [] { AdShow::AdMore(); });
  // OpensPanel is a free function; this lambda lends it the panel's OnClick.
  const auto wire = [](engine::Ref<engine::UiButton> button, std::function<void()> action) {
    OnClick(std::move(button), std::move(action));
  };
  OpensPanel(levelBtn, PanelNames::LevelPanel, wire);
  OpensPanel(settingBtn, PanelNames::SettingPanel, wire);
  OpensPanel(coinsBtn, PanelNames::GetCoinsPanel, wire);
  OpensPanel(brawnBtn, PanelNames::BrawnPanel, wire);
  OpensPanel(signBtn, PanelNames::SignPanel, wire);
  OpensPanel(shopBtn, PanelNames::GunShopPanel, wire);
  OpensPanel(turnBtn, PanelNames::TurnPanel, wire);
  OpensPanel(packBtn, PanelNames::PackPanel, wire);
  OpensPanel(girdBtn, PanelNames::GirdPanel, wire);
  OnClick(debugBtn, [] {});

  ChangeCoins();
  ChangeBrawn();
}

// The sound is tied to a stage really starting: with 0 brawns SpendAndReload opens the energy
// panel and returns false, and nothing plays from here.
void MainPanel::PlayOne() {
  if (StageFlow::SpendAndReload()) PlayButtonSound();
}

void MainPanel::ShowPanel() {
  Owner().SetActive(true);
  // Fully transparent, so a picture left from an earlier show is not seen while the host is being
  // asked.
  if (bgImg) bgImg->color = Color(0, 0, 0, 0);
  engine::Ref<MainPanel> self(this);
  PictureRequest::Request(*this, PictureIndex, [self](HostPictureRef picture) {
    if (!self || !self->bgImg) return;
    engine::UiImage* bg = self->bgImg.Get();
    // With a picture the tint becomes white, so the sprite fades in with its own colours. Without
    // one the tint stays black and the same fade ends on a dark background instead of an invisible
    // one.
    if (auto sprite = PanelPicture::Sprite(picture)) {
      bg->color = Color(1, 1, 1, 0);
      bg->sprite = sprite;
    }
    FadeColorAlpha(bg, 1.f, PictureFadeSeconds).SetEasing(engine::Easing::OutCirc);
  });
  AdShow::AdHome();
}

void MainPanel::HidePanel(std::function<void()> cellBack) {
  Owner().SetActive(false);
  BasePanel::HidePanel(std::move(cellBack));
}

void MainPanel::ChangeCoins() {
  if (coins) coins->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

void MainPanel::ChangeBrawn() {
  BrawnManager& wallet = BrawnManager::Instance();
  if (brawns)
    brawns->SetText(std::to_string(wallet.Brawns()) + "/" +
                    std::to_string(BrawnManager::BrawnsMax));
  // The refill timer shows while the energy is below the maximum and disappears once it is
  // reached.
  if (brawnsTime) brawnsTime->Owner().SetActive(wallet.Brawns() < BrawnManager::BrawnsMax);
}

void MainPanel::GetBrawn() {
  const BrawnManager::Refill refill = BrawnManager::Instance().RefillByTime();
  timeSpan = refill.elapsedSeconds;
  if (brawnsTime) brawnsTime->SetText(refill.TimerText());
  // The timer text changes every frame, but the energy count and the timer's visibility are
  // redrawn only when the refill reports a restamp.
  if (refill.restamped) ChangeBrawn();
}

void MainPanel::OnUpdate() {
  GetBrawn();
}

bool MainPanel::Back() {
  UIManager& ui = UIManager::Instance();
  // A second back press while the exit dialog is live does not open it again, and the press still
  // counts as taken.
  if (!ui.IsLive(ExitPanel::PanelName))
    if (ExitPanel* exit = ui.GetPanel<ExitPanel>()) exit->ShowPanel();
  return true;
}
