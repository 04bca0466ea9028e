#pragma once
// Sample scenes "PanelShowcase.<Panel>" (by name only): one shell panel shown over a day sky,
// the stage panels with a fixed run's score (1234 against a clear score of 1000; the lose card
// with the pose held and the boss fallen), so every screen can be looked at and pictured
// without playing (quorbelin --scene PanelShowcase.WinPanel --lang zh).
namespace panels {
void RegisterPanelShowcases();
}  // namespace panels
