#pragma once
// The actions of the stage panels (HUD, pause, win, lose) that leave the game scene.
struct StageFlow {
  // The energy reward panel.
  static void OpenEnergyPanel();
  // The one rule for every button that starts a stage again: with at least one brawn, one is
  // spent and "LoadScene" loads; without, the energy panel opens and nothing is spent. Returns
  // whether the stage starts.
  static bool SpendAndReload();
  // Retry of the pause, win and lose cards: time runs again, then SpendAndReload; a started
  // retry tells the in-game ad placement.
  static void Restart();
  // Home of the pause, win and lose cards: time runs again, "LoadHomeScene" loads.
  static void GoHome();
};
