// The frame the probe program draws, shared with the tests that look at it:
// a background, a block in each corner and one in the middle, and a picture
// of four coloured squares loaded from a registered PNG.
#pragma once

#include <array>

namespace probe {

struct Colour {
  int r, g, b;
};

struct Block {
  int x, y, width, height;  // on the 1024x768 frame
  Colour colour;
};

inline constexpr int kFrameWidth = 1024;
inline constexpr int kFrameHeight = 768;

inline constexpr Colour kBackground{40, 90, 160};

// Corner blocks reach past the frame's edges, so its corner pixels are theirs
// whatever the line drawing does at a line's ends.
inline constexpr std::array<Block, 5> kBlocks{{
    {0, 0, 128, 96, {220, 40, 40}},        // top left
    {896, 0, 128, 96, {40, 200, 70}},      // top right
    {0, 672, 128, 96, {240, 210, 40}},     // bottom left
    {896, 672, 128, 96, {200, 60, 220}},   // bottom right
    {448, 336, 128, 96, {255, 255, 255}},  // middle
}};

// The picture: 64x64 in four 32x32 squares, drawn with its top-left corner here.
inline constexpr int kPictureX = 256;
inline constexpr int kPictureY = 160;
inline constexpr int kPictureSide = 64;
inline constexpr std::array<Colour, 4> kPictureSquares{{
    {255, 128, 0},  // top left
    {0, 255, 255},  // top right
    {128, 0, 255},  // bottom left
    {0, 0, 0},      // bottom right
}};

// Drawn over the frame after each click, the probe's only drawing after its
// first frame.
inline constexpr Block kMark{600, 520, 40, 24, {250, 20, 120}};

inline constexpr const char* kReady = "ready";  // printed once the frame is on screen

}  // namespace probe
