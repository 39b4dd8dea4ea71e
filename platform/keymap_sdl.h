// Turns SDL key events into the classic virtual-key codes the programs test
// (27 Escape, 32 Space, 37..40 arrows, 48..57 digits, 65..90 letters, ...).
// Only the SDL backend uses it.
#pragma once

#include <SDL_keyboard.h>

namespace platform {

// The key's code, or 0 for a key the programs have no code for.
//
// Keys that mean the same on every layout (arrows, keypad, F keys, Escape,
// modifiers, the digit row...) go by their position. Letters and punctuation
// go by the character the layout gives them, so A is 65 on AZERTY too; a key
// whose character is none of ours (a Cyrillic letter, an accented one) falls
// back to the code of the US key in its place.
int VirtualKeyOf(const SDL_Keysym& key);

}  // namespace platform
