// The platform layer: everything a Kelvarion program reaches beyond its own
// code. Display, drawing, pictures, input, time, random numbers, object lists
// and collection, each operation under the name the programs use.
//
// Drawing is done by our own rasterizer into a frame buffer that a backend
// presents (an SDL window, or a headless one for tests); which backend a
// program gets is decided when it is linked. Not thread-safe: every call comes
// from the program's one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image.h"
#include "platform/list.h"
#include "platform/numbers.h"
#include "platform/object.h"

namespace platform {

// ---- Program entry --------------------------------------------------------
// Each program defines this; the platform calls it once after start-up, with
// the folder holding the executable as the working directory.
void ProgramMain();
// Closes the display and ends the process with status 0.
[[noreturn]] void End();

// ---- Display --------------------------------------------------------------
// depth 0: a centred window with exactly width x height client pixels;
// non-zero depth: full screen, the picture scaled to fit. Resets the drawing state.
void Graphics(int width, int height, int depth = 0, int hz = 60, int flags = 0);
void Flip(int sync = -1);               // present, paced to 60 Hz; the buffer keeps its pixels
void Cls();                             // fill with the clear colour current now
void SetClsColor(int r, int g, int b);  // clear colour for later Cls calls
void HideMouse();                       // hide the pointer over the window

// ---- Drawing state --------------------------------------------------------
void SetColor(int r, int g, int b);  // 0..255 each; multiplies pictures and text
void SetAlpha(float alpha);          // clamped to 0..1
void SetBlend(int mode);             // 1 alpha-tested, 3 alpha blending, 4 additive
void SetRotation(float degrees);     // clockwise on screen
void SetScale(float sx, float sy);

// ---- Pictures -------------------------------------------------------------
using Image = Ref<TImage>;
void AutoMidHandle(int enable);  // handles of later pictures at their centre
// "incbin::NAME" opens a registered file, anything else a PNG relative to the
// working directory. An unreadable picture ends the program with status 1.
Image LoadImage(const std::string& path, int flags = -1);
void IncbinAdd(const std::string& name, const void* data, std::size_t size);  // first registration wins
void DrawImage(const Image& image, float x, float y, int frame = 0);
// Whether both pictures, placed as DrawImage would place them under the
// current rotation and scale, share a pixel where both have alpha >= 128.
// Costs about the pictures' texels; under a turn that is not a quarter turn
// it also grows with the scale (collide_scan.h).
bool ImagesCollide(const Image& a, int x1, int y1, int frame1, const Image& b, int x2, int y2, int frame2);

// ---- Lines and text -------------------------------------------------------
void DrawLine(float x1, float y1, float x2, float y2, int draw_last_pixel = 1);
void DrawText(const std::string& text, float x, float y);  // 8x16 cells, top-left at (x, y)

// ---- Input ----------------------------------------------------------------
// Key codes: 27 Escape, 32 Space, 37..40 arrows, 48..57 digits, 65..90 letters.
// The keys the programs, their tests and the soak press, by name; the codes are
// those the SDL key map gives them.
constexpr int kKeyReturn = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyA = 65;
constexpr int kKeyB = 66;
constexpr int kKeyC = 67;
constexpr int kKeyD = 68;
constexpr int kKeyF = 70;
int KeyDown(int key);      // 1 while held
int KeyHit(int key);       // presses since this key's previous KeyHit
int MouseHit(int button);  // presses since this button's previous MouseHit
int WaitKey();             // drops pending key presses, waits for and takes one

// ---- Time and random numbers ----------------------------------------------
// A millisecond counter that wraps from 2147483647 round to -2147483648
// (every 24.8 days). Compare its values only through the two helpers below,
// which stay right across the wrap for spans shorter than that.
int MilliSecs();
constexpr int MillisAfter(int millis, int span) {
  return static_cast<int>(static_cast<unsigned>(millis) + static_cast<unsigned>(span));
}
constexpr bool MillisPast(int now, int deadline) {
  return static_cast<int>(static_cast<unsigned>(now) - static_cast<unsigned>(deadline)) > 0;
}
void SeedRnd(int seed);
int Rand(int min_value, int max_value);  // inclusive; a fixed sequence when never seeded
double Sin(double degrees);
double Cos(double degrees);
double Sqr(double value);

// ---- Objects and lists ----------------------------------------------------
// Object, Ref, New, TList, ListAddLast, ListRemove, ObjectEnumerator and Each
// come from object.h and list.h.
void GCCollect();  // destroy what nothing holds any longer

}  // namespace platform
