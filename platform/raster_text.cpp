// RasterText: text in the built-in 8x16 font. Each set glyph bit is a solid
// texel (nearest sampling, no filtering) in the current colour and opacity.
// Unturned text fills each run of set bits as a rectangle clipped to the
// frame, so a huge, mostly off-screen text costs only its visible pixels;
// turned text maps each pixel of its clipped spans back to a glyph bit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/font.h"
#include "platform/raster.h"
#include "platform/raster_blend.h"
#include "platform/raster_placement.h"
#include "platform/whole_pixels.h"

namespace platform {
namespace {

using raster::BlendKind;
using raster::PixelSpan;

// The pixels within [0, limit) whose centres lie in the image of the texel
// interval [t0, t1) under origin + t * scale.
PixelSpan Cover(double origin, double scale, double t0, double t1, int limit) {
  const double a = origin + t0 * scale - 0.5, b = origin + t1 * scale - 0.5;
  const auto ceil = [&](double v) { return static_cast<int>(CeilWithin(v, -1.0, limit + 1.0)); };
  const auto floor = [&](double v) { return static_cast<int>(FloorWithin(v, -1.0, limit + 1.0)); };
  PixelSpan span = scale > 0 ? PixelSpan{ceil(a), ceil(b)} : PixelSpan{floor(b) + 1, floor(a) + 1};
  if (span.begin < 0) span.begin = 0;
  if (span.end > limit) span.end = limit;
  return span;
}

template <BlendKind kKind>
void DrawTextUnturned(FrameBuffer& frame, std::string_view text, double x, double y, const raster::Placement& placement,
                      const raster::Ink ink) {
  const double across = placement.ColumnScale(), down = placement.RowScale();
  for (int r = 0; r < kGlyphHeight; ++r) {
    const PixelSpan rows = Cover(y, down, r, r + 1, frame.height);
    if (rows.Empty()) continue;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned bits = GlyphOf(static_cast<unsigned char>(text[i]))[static_cast<std::size_t>(r)];
      const double cell = static_cast<double>(i) * kGlyphWidth;
      if (bits == 0 || Cover(x, across, cell, cell + kGlyphWidth, frame.width).Empty()) continue;
      // Each run of set bits, bit 7 leftmost, as one rectangle.
      for (int b = 0; b < kGlyphWidth;) {
        if (!(bits & (0x80u >> b))) {
          ++b;
          continue;
        }
        int e = b + 1;
        while (e < kGlyphWidth && (bits & (0x80u >> e))) ++e;
        const PixelSpan columns = Cover(x, across, cell + b, cell + e, frame.width);
        for (int py = rows.begin; py < rows.end && !columns.Empty(); ++py)
          raster::FillSpan<kKind>(frame.Row(py) + columns.begin, columns.Size(), raster::Solid(), ink);
        b = e;
      }
    }
  }
}

std::int64_t Fixed(double t) { return std::llround(t * 4294967296.0); }

template <BlendKind kKind>
void DrawTextTurned(FrameBuffer& frame, std::string_view text, const raster::Placement& placement,
                    const raster::Ink ink) {
  std::vector<const Glyph*> glyphs;
  glyphs.reserve(text.size());
  for (char c : text) glyphs.push_back(&GlyphOf(static_cast<unsigned char>(c)));
  const int width = static_cast<int>(text.size()) * kGlyphWidth;
  const raster::TexelRect area{0, 0, static_cast<double>(width), static_cast<double>(kGlyphHeight)};
  const std::int64_t du = std::abs(placement.UStep()) < 1048576.0 ? Fixed(placement.UStep()) : 0;
  const std::int64_t dv = std::abs(placement.VStep()) < 1048576.0 ? Fixed(placement.VStep()) : 0;
  const PixelSpan rows = placement.Rows(area, frame.height);
  for (int py = rows.begin; py < rows.end; ++py) {
    const PixelSpan span = placement.Span(py, area, frame.width);
    if (span.Empty()) continue;
    std::int64_t u = Fixed(placement.U(span.begin, py)), v = Fixed(placement.V(span.begin, py));
    std::uint32_t* pixels = frame.Row(py);
    for (int px = span.begin; px < span.end; ++px, u += du, v += dv) {
      const std::int64_t column = std::clamp<std::int64_t>(u >> 32, 0, width - 1);
      const std::int64_t row = std::clamp<std::int64_t>(v >> 32, 0, kGlyphHeight - 1);
      const Glyph& glyph = *glyphs[static_cast<std::size_t>(column / kGlyphWidth)];
      if (glyph[static_cast<std::size_t>(row)] & (0x80u >> (column % kGlyphWidth)))
        raster::BlendOne<kKind>(pixels[px], raster::Solid(), ink);
    }
  }
}

template <BlendKind kKind>
void DrawTextAs(FrameBuffer& frame, std::string_view text, float x, float y, const raster::Placement& placement,
                const raster::Ink ink) {
  if (placement.AxisAligned()) {
    DrawTextUnturned<kKind>(frame, text, x, y, placement, ink);
  } else {
    DrawTextTurned<kKind>(frame, text, placement, ink);
  }
}

}  // namespace

void RasterText(FrameBuffer& frame, std::string_view text, float x, float y, const DrawState& state) {
  // Text widths in texels are kept in an int: longer texts are not drawn.
  constexpr std::size_t kLongest = 1 << 20;
  if (text.empty() || text.size() > kLongest) return;
  const raster::Ink ink = raster::Ink::From(state);
  if (ink.invisible) return;
  const auto placement = raster::Placement::Make(x, y, 0, 0, state.scale_x, state.scale_y, state.rotation);
  if (!placement) return;
  MarkDrawn(frame, *placement,
            {0, 0, static_cast<double>(text.size()) * kGlyphWidth, static_cast<double>(kGlyphHeight)});
  switch (ink.kind) {
    case BlendKind::kMask:
      return DrawTextAs<BlendKind::kMask>(frame, text, x, y, *placement, ink);
    case BlendKind::kAlpha:
      return DrawTextAs<BlendKind::kAlpha>(frame, text, x, y, *placement, ink);
    case BlendKind::kAdditive:
      return DrawTextAs<BlendKind::kAdditive>(frame, text, x, y, *placement, ink);
  }
}

}  // namespace platform
