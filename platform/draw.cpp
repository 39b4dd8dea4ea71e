// The drawing state and the drawing operations: each records itself in the
// draw log when a test keeps one, then hands over to the rasterizer (unless
// a headless run has turned pixels off).
#include <cmath>
#include <numbers>

#include "platform/platform.h"
#include "platform/platform_state.h"
#include "platform/raster.h"

namespace platform {

void LogDrawCall(DrawCall::Kind kind, std::string_view what, float x, float y, float x2, float y2) {
  PlatformState& s = State();
  if (s.log) s.log->push_back({kind, std::string(what), x, y, x2, y2, s.draw, s.cls_colour});
}

void SetColor(int r, int g, int b) {
  DrawState& d = State().draw;
  d.red = ClampChannel(r);
  d.green = ClampChannel(g);
  d.blue = ClampChannel(b);
}

void SetAlpha(float alpha) { State().draw.alpha = alpha < 0 ? 0.0f : alpha > 1 ? 1.0f : alpha; }
void SetBlend(int mode) { State().draw.blend = mode; }
void SetRotation(float degrees) { State().draw.rotation = degrees; }

void SetScale(float sx, float sy) {
  DrawState& d = State().draw;
  d.scale_x = sx;
  d.scale_y = sy;
}

void DrawImage(const Image& image, float x, float y, int /*frame*/) {
  if (!image) return;
  LogDrawCall(DrawCall::Kind::Image, image->source, x, y);
  PlatformState& s = State();
  if (s.draw_pixels) RasterImage(s.frame, *image, x, y, s.draw);
}

void DrawLine(float x1, float y1, float x2, float y2, int draw_last_pixel) {
  LogDrawCall(DrawCall::Kind::Line, "", x1, y1, x2, y2);
  PlatformState& s = State();
  if (!s.draw_pixels) return;
  // The line's vector is turned and scaled like a picture; its start stays.
  const double radians = s.draw.rotation * (std::numbers::pi / 180.0);
  const double c = std::cos(radians), sn = std::sin(radians);
  const double dx = (static_cast<double>(x2) - x1) * s.draw.scale_x;
  const double dy = (static_cast<double>(y2) - y1) * s.draw.scale_y;
  const auto ex = static_cast<float>(x1 + dx * c - dy * sn);
  const auto ey = static_cast<float>(y1 + dx * sn + dy * c);
  RasterLine(s.frame, x1, y1, ex, ey, draw_last_pixel != 0, s.draw);
}

void DrawText(const std::string& text, float x, float y) {
  LogDrawCall(DrawCall::Kind::Text, text, x, y);
  PlatformState& s = State();
  if (s.draw_pixels) RasterText(s.frame, text, x, y, s.draw);
}

}  // namespace platform
