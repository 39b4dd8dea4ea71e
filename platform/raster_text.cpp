// RasterText: text in the built-in 8x16 font. Each set glyph bit is a solid
// texel (nearest sampling, no filtering) in the current colour and opacity.
// Unturned text fills each run of set bits as a rectangle clipped to the
// frame, so a huge, mostly off-screen text costs only its visible pixels;
// turned text maps each pixel of its clipped spans back to a glyph bit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "font.h"
#include "raster.h"
#include "raster_blend.h"
#include "raster_placement.h"

namespace platform {
namespace {

using raster::BlendKind;
using raster::PixelSpan;

bool Printable(unsigned char c) { return c >= 32 && c <= 127; }

// A pixel index from a double that may be huge, kept to [-1, limit + 1].
int Clamped(double value, int limit) {
  if (!(value >= -1.0)) return -1;  // also NaN
  if (!(value <= limit + 1.0)) return limit + 1;
  return static_cast<int>(value);
}

// The pixels within [0, limit) whose centres lie in the image of the texel
// interval [t0, t1) under origin + t * scale.
PixelSpan Cover(double origin, double scale, double t0, double t1, int limit) {
  const double a = origin + t0 * scale - 0.5, b = origin + t1 * scale - 0.5;
  PixelSpan span = scale > 0 ? PixelSpan{Clamped(std::ceil(a), limit), Clamped(std::ceil(b), limit)}
                             : PixelSpan{Clamped(std::floor(b) + 1, limit), Clamped(std::floor(a) + 1, limit)};
  if (span.begin < 0) span.begin = 0;
  if (span.end > limit) span.end = limit;
  return span;
}

template <BlendKind kKind>
void DrawUnturned(FrameBuffer& frame, std::string_view text, double x, double y, const raster::Placement& placement,
                  const raster::Ink ink) {
  const double across = placement.ColumnScale(), down = placement.RowScale();
  for (int r = 0; r < kGlyphHeight; ++r) {
    const PixelSpan rows = Cover(y, down, r, r + 1, frame.height);
    if (rows.Empty()) continue;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (!Printable(c)) continue;
      const unsigned bits = GlyphOf(c)[static_cast<std::size_t>(r)];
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
void DrawTurned(FrameBuffer& frame, std::string_view text, const raster::Placement& placement, const raster::Ink ink) {
  static const Glyph kBlank{};
  std::vector<const Glyph*> glyphs;
  glyphs.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    glyphs.push_back(Printable(c) ? &GlyphOf(c) : &kBlank);
  }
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
void DrawText(FrameBuffer& frame, std::string_view text, float x, float y, const raster::Placement& placement,
              const raster::Ink ink) {
  if (placement.AxisAligned()) {
    DrawUnturned<kKind>(frame, text, x, y, placement, ink);
  } else {
    DrawTurned<kKind>(frame, text, placement, ink);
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
  switch (ink.kind) {
    case BlendKind::kMask:
      return DrawText<BlendKind::kMask>(frame, text, x, y, *placement, ink);
    case BlendKind::kAlpha:
      return DrawText<BlendKind::kAlpha>(frame, text, x, y, *placement, ink);
    case BlendKind::kAdditive:
      return DrawText<BlendKind::kAdditive>(frame, text, x, y, *placement, ink);
  }
}

}  // namespace platform
