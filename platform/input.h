// Polled input: key and mouse-button state and press counts, fed by a backend.
#pragma once

#include <array>

namespace platform {

class Input {
 public:
  static constexpr int kKeys = 256;
  static constexpr int kButtons = 8;

  // Fed by the backend's event pump.
  void KeyPressed(int key);
  void KeyReleased(int key);
  void ButtonPressed(int button);
  void ButtonReleased(int button);
  void ReleaseAll();  // focus lost: nothing stays held

  bool Down(int key) const;
  int TakeKeyHits(int key);        // presses since the last call for this key
  int TakeButtonHits(int button);  // presses since the last call for this button
  void DropKeyHits();              // forget pending key presses (not mouse ones)
  int TakeAnyKeyPress();           // a pending key press (lowest code), taken; 0 if none

 private:
  static bool ValidKey(int key) { return key > 0 && key < kKeys; }
  static bool ValidButton(int button) { return button > 0 && button < kButtons; }
  std::array<bool, kKeys> down_{};
  std::array<int, kKeys> key_hits_{};
  std::array<bool, kButtons> button_down_{};
  std::array<int, kButtons> button_hits_{};
};

}  // namespace platform
