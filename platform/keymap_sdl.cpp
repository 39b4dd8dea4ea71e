// The key table: SDL scancodes and key symbols to virtual-key codes.
#include "platform/keymap_sdl.h"

namespace platform {
namespace {

// Matched by scancode alone, so the code is the same whatever character the layout puts on the
// key.
struct PositionalKey {
  SDL_Scancode scancode;
  int code;
};

// Keys that go by position on every layout. The digit row gives the digits
// even where they need Shift (AZERTY); the keypad digits keep their own codes
// whether Num Lock is on or off.
constexpr PositionalKey kFixedKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 8},   {SDL_SCANCODE_TAB, 9},        {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},   {SDL_SCANCODE_LSHIFT, 16},    {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},      {SDL_SCANCODE_RCTRL, 17},     {SDL_SCANCODE_LALT, 18},
    {SDL_SCANCODE_RALT, 18},       {SDL_SCANCODE_PAUSE, 19},     {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},     {SDL_SCANCODE_SPACE, 32},     {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},   {SDL_SCANCODE_END, 35},       {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},       {SDL_SCANCODE_UP, 38},        {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},       {SDL_SCANCODE_INSERT, 45},    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_0, 48},          {SDL_SCANCODE_1, 49},         {SDL_SCANCODE_2, 50},
    {SDL_SCANCODE_3, 51},          {SDL_SCANCODE_4, 52},         {SDL_SCANCODE_5, 53},
    {SDL_SCANCODE_6, 54},          {SDL_SCANCODE_7, 55},         {SDL_SCANCODE_8, 56},
    {SDL_SCANCODE_9, 57},          {SDL_SCANCODE_KP_0, 96},      {SDL_SCANCODE_KP_1, 97},
    {SDL_SCANCODE_KP_2, 98},       {SDL_SCANCODE_KP_3, 99},      {SDL_SCANCODE_KP_4, 100},
    {SDL_SCANCODE_KP_5, 101},      {SDL_SCANCODE_KP_6, 102},     {SDL_SCANCODE_KP_7, 103},
    {SDL_SCANCODE_KP_8, 104},      {SDL_SCANCODE_KP_9, 105},     {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},   {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_F1, 112},       {SDL_SCANCODE_F2, 113},
    {SDL_SCANCODE_F3, 114},        {SDL_SCANCODE_F4, 115},       {SDL_SCANCODE_F5, 116},
    {SDL_SCANCODE_F6, 117},        {SDL_SCANCODE_F7, 118},       {SDL_SCANCODE_F8, 119},
    {SDL_SCANCODE_F9, 120},        {SDL_SCANCODE_F10, 121},      {SDL_SCANCODE_F11, 122},
    {SDL_SCANCODE_F12, 123},
};

// Each row serves two lookups: by the character the layout gives, and by the key's US position. So
// ';' typed anywhere and the US semicolon position both give 186.
struct PunctuationKey {
  char character;
  SDL_Scancode us_position;  // where the key sits on a US keyboard
  int code;
};

// Only these eleven characters have codes of their own; any other punctuation falls through to its
// key's US position, or to 0.
constexpr PunctuationKey kPunctuationKeys[] = {
    {';', SDL_SCANCODE_SEMICOLON, 186},    {'=', SDL_SCANCODE_EQUALS, 187},      {',', SDL_SCANCODE_COMMA, 188},
    {'-', SDL_SCANCODE_MINUS, 189},        {'.', SDL_SCANCODE_PERIOD, 190},      {'/', SDL_SCANCODE_SLASH, 191},
    {'`', SDL_SCANCODE_GRAVE, 192},        {'[', SDL_SCANCODE_LEFTBRACKET, 219}, {'\\', SDL_SCANCODE_BACKSLASH, 220},
    {']', SDL_SCANCODE_RIGHTBRACKET, 221}, {'\'', SDL_SCANCODE_APOSTROPHE, 222},
};

// Lowercase letters fold to uppercase, so 'a' gives 65, the same as 'A'. Any other symbol not in
// the punctuation table gives 0, which VirtualKeyOf takes as a cue to try the key's position.
int CodeOfCharacter(SDL_Keycode symbol) {
  if (symbol >= 'a' && symbol <= 'z') return 'A' + (symbol - 'a');
  if (symbol >= 'A' && symbol <= 'Z') return symbol;
  for (const PunctuationKey& key : kPunctuationKeys)
    if (symbol == key.character) return key.code;
  return 0;
}

// Letter codes are counted from SDL_SCANCODE_A. The key in the US Q position gives 'A' + 16 = 81,
// whatever its layout prints on it. Punctuation is matched by the US position column of the same
// table.
int CodeOfUsPosition(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
  for (const PunctuationKey& key : kPunctuationKeys)
    if (scancode == key.us_position) return key.code;
  return 0;
}

}  // namespace

// The positional table is searched first, so the digit row gives 48..57 even on AZERTY, where its
// unshifted symbol is not a digit. After that the layout's character decides, and the US position
// is the last fallback. For example, a Cyrillic letter on the US A key has no character code, so
// its scancode gives 65.
int VirtualKeyOf(const SDL_Keysym& key) {
  for (const PositionalKey& fixed : kFixedKeys)
    if (key.scancode == fixed.scancode) return fixed.code;
  // A zero result means no character code, so the US position is tried next. A key that no lookup
  // knows returns 0.
  if (const int code = CodeOfCharacter(key.sym)) return code;
  return CodeOfUsPosition(key.scancode);
}

}  // namespace platform
