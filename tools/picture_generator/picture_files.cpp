// The five pictures the file-reading variants load from bilder/ at run time.
// Player and enemy are white with alpha so that the drawing colour tints them
// (white, black, green, blue); ball and bullet carry their own warm colours,
// since they are always drawn untinted. The background is a dim grid that
// stays quiet both when added at full strength onto black and when laid at
// 20 % over a teal screen. Solid texels (alpha >= 128) are the contact shapes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/picture_generator/catalogue.h"
#include "tools/picture_generator/shapes.h"

namespace picture_generator {

namespace {

constexpr int kEdgeSamples = 8;

// Player, 48 by 48: a ring (solid from radius 11 to 17) around a faint core,
// with a tapered nose pointing along +x, the direction the programs aim and
// fire at rotation 0. The ring's inner edge lies inside the enemy's solid
// body, so a player and an enemy centred on one point always touch.
double PlayerAlpha(double x, double y) {
  const double r = Radius(x, y);
  const double ring = SmoothStep(10.0, 12.0, r) * SmoothStep(18.0, 16.0, r);
  const double core = r < 11.0 ? 0.25 : 0.0;
  const bool nose = InsideConvex({{15.0, -6.0}, {23.5, -2.0}, {23.5, 2.0}, {15.0, 6.0}}, x, y);
  return std::max({ring, core, nose ? 1.0 : 0.0});
}

// Enemy, 44 by 44: a solid core of radius 12 with eight spikes reaching to
// radius 21, a spiked mine.
double EnemyAlpha(double x, double y) {
  constexpr double kCore = 12.0;
  constexpr double kSpike = 9.0;
  constexpr double kHalfSpacing = std::numbers::pi / 8;
  const double angle = AngleToNearestSpoke(x, y, 8, -std::numbers::pi / 2 + kHalfSpacing);
  const double outline = kCore + kSpike * Clamp01(1.0 - angle / (0.6 * kHalfSpacing));
  return Radius(x, y) <= outline ? 1.0 : 0.0;
}

// Ball, 30 by 30: a golden disc of radius 13.5, pale at its centre and
// orange at its rim.
double BallAlpha(double x, double y) { return SmoothStep(14.5, 12.5, Radius(x, y)); }

Rgb BallColour(double x, double y) {
  const double t = Clamp01(Radius(x, y) / 13.5);
  return Rgb{255, static_cast<std::uint8_t>(std::lround(Lerp(235, 150, t))),
             static_cast<std::uint8_t>(std::lround(Lerp(150, 29, t)))};
}

// Bullet, 6 by 16: a narrow bolt with a pointed nose at the top (-y) and a
// flat tail; the programs turn it by its flight angle + 90 degrees.
double BulletAlpha(double x, double y) {
  const bool nose = InsideConvex({{0.0, -8.0}, {2.0, -3.0}, {-2.0, -3.0}}, x, y);
  const bool body = std::abs(x) <= 2.0 && y >= -3.0;
  return nose || body ? 1.0 : 0.0;
}

// Background, 1024 by 768: one-pixel grid lines every 30 pixels in a dark
// blue, brighter two-pixel lines where the shooters' band ends (x 150 and
// 900), and clear texels in between.
Canvas Background() {
  constexpr Rgb kGrid{16, 32, 64};
  constexpr Rgb kBandEdge{40, 88, 160};
  Canvas bg(1024, 768);
  for (int y = 0; y < bg.height; ++y) {
    for (int x = 0; x < bg.width; ++x) {
      if (x == 149 || x == 150 || x == 900 || x == 901) {
        bg.Set(x, y, kBandEdge, 255);
      } else if (x % 30 == 0 || y % 30 == 24) {
        bg.Set(x, y, kGrid, 255);
      }
    }
  }
  return bg;
}

Canvas Player() { return Paint(48, 48, kWhite, PlayerAlpha, kEdgeSamples); }
Canvas Enemy() { return Paint(44, 44, kWhite, EnemyAlpha, kEdgeSamples); }
Canvas Ball() { return Paint(30, 30, BallColour, BallAlpha, kEdgeSamples); }
Canvas Bullet() { return Paint(6, 16, Rgb{255, 235, 150}, BulletAlpha, kEdgeSamples); }

}  // namespace

std::vector<PictureEntry> PictureFiles() {
  return {
      {"bilder/bg.png", 0, Background}, {"bilder/spieler.png", 0, Player}, {"bilder/gegner.png", 0, Enemy},
      {"bilder/extra.png", 0, Ball},    {"bilder/bullet.png", 0, Bullet},
  };
}

}  // namespace picture_generator
