#pragma once
// The last kind of input the player used. The game assigns only Keyboard (pointer, Space,
// Return) and GamePad (pad buttons 16..19); the result panel and the retry hint show the
// matching key prompts.
enum class InputType : int { None = 0, Touch = 1, Mouse = 2, Keyboard = 3, GamePad = 4 };
