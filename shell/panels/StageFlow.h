#pragma once
// The actions of the stage panels (HUD, pause, win, lose) that leave the game scene.
struct StageFlow {
  // The energy reward panel.
  static void OpenEnergyPanel();
  // The one rule for every button that starts a stage again: with at least one brawn, one is
  // spent and "LoadScene" loads; without, the energy panel opens and nothing is spent. Returns
  // whether the stage starts.
  static bool SpendAndReload();
  // Retry of the pause, win and lose cards: without a brawn only the energy panel opens (a
  // paused game stays paused); with one, the pause card closes (its time hold goes), then
  // SpendAndReload, and the in-game ad placement is told.
  static void Restart();
  // Home of the pause, win and lose cards: the pause card closes, "LoadHomeScene" loads.
  static void GoHome();
};
