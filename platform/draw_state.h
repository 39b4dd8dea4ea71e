// The current drawing state: what SetColor, SetAlpha, SetBlend, SetRotation
// and SetScale leave behind for the next drawing.
#pragma once

namespace platform {

enum Blend : int {
  kBlendMask = 1,      // alpha-tested: texels with alpha >= 128 replace the pixel
  kBlendAlpha = 3,     // dst = src * a + dst * (1 - a)
  kBlendAdditive = 4,  // dst = min(255, dst + src * a)
};

// A colour channel as the drawing state keeps it: 0 to 255.
constexpr int ClampChannel(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

struct DrawState {
  int red = 255;
  int green = 255;
  int blue = 255;
  float alpha = 1;     // already clamped to 0..1
  float rotation = 0;  // degrees, clockwise on screen
  float scale_x = 1;
  float scale_y = 1;
  int blend = kBlendMask;
};

}  // namespace platform
