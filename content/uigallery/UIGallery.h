#pragma once
// "UIGallery": every UI widget in the game's look on one screen, texts in Chinese and English
// side by side: a card with a ribbon title and a close button, pill buttons of every role
// (one disabled), counters in pills, a slider, a switch, a scroll view of stages, an
// alpha-group fade, pop-in tweens and a looping loading bar. Doubles as the UI smoke test.
void RegisterUIGallery();
