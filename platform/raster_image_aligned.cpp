// Drawing an unturned picture (rotation a multiple of 180 degrees, any scale,
// mirrored or not). Its covered pixels form a rectangle, so the filter
// footprint of each column and of each row is worked out once per draw.
// Four ways, all sampling as raster_sample.h does, the first three at the
// widest lanes that run here (AtWidest):
// - copy: texels meet pixels one to one (every fraction 0), so a pixel takes
//   its texel as it is; the transparent ends of texel rows are skipped;
// - shifted: texels meet pixels one to one but off the pixel grid (an
//   unscaled picture at a fractional position), so every column has the same
//   fraction: each texel column's two rows are blended once and shared by
//   the two pixels that use it;
// - magnified: more pixels than texel columns on a row: the row's two texel
//   rows are blended once, then each pixel blends two neighbours of that;
// - direct: each pixel filters its own footprint.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/platform_state.h"
#include "platform/raster_image_paths.h"
#include "platform/raster_sample.h"

namespace platform::raster {
namespace {

// Whether footprints step one texel at a time with no fraction.
bool OneToOne(const std::vector<Footprint>& footprints) {
  for (std::size_t i = 0; i < footprints.size(); ++i) {
    if (footprints[i].frac != 0 || footprints[i].index != footprints[0].index + static_cast<int>(i)) return false;
  }
  return true;
}

// Whether footprints step one texel at a time, all with the same fraction.
bool Shifted(const std::vector<Footprint>& footprints) {
  for (std::size_t i = 0; i < footprints.size(); ++i) {
    if (footprints[i].frac != footprints[0].frac || footprints[i].index != footprints[0].index + static_cast<int>(i))
      return false;
  }
  return true;
}

// `count` texels of a padded row and of the row below, blended by `frac` into `out`.
void LerpRowsInto(const std::uint32_t* top, int stride, int count, unsigned frac, std::uint32_t* out) {
  int k = 0;
  for (; k + 2 <= count; k += 2) Store(LerpRows(top + k, stride, frac), out + k);
  if (k < count) out[k] = NarrowOne(Lerp(WidenOne(top[k]), WidenOne(top[k + stride]), Splat(frac)));
}

// Whether picture row `y` (clamped to the picture, as the padding is) has a
// non-transparent texel among padded columns [first, last].
bool RowVisible(const RasterTexels& texels, int y, int first, int last) {
  const RasterTexels::Run& run = texels.rows[static_cast<std::size_t>(std::clamp(y, 0, texels.height - 1))];
  return run.begin < run.end && run.begin + 1 <= last && run.end + 1 > first;
}

// Whether any of the next texels, as many as V holds pixels, is `least` or
// more (packed: their alpha decides).
// Two texels are compared one by one: cheaper than in a vector.
template <typename V>
bool AnyAtLeast(const std::uint32_t* texels, std::uint32_t least) {
  if constexpr (kPixelsIn<V> == 2) {
    return std::max(texels[0], texels[1]) >= least;
  } else {
    PixelsOf<V> packed;
    std::memcpy(&packed, texels, sizeof packed);
    using Words = VectorOf<std::uint64_t, kPixelsIn<V> / 2>;
    const auto at_least = reinterpret_cast<Words>(packed >= least);  // all ones where so
    std::uint64_t any = 0;
    for (int k = 0; k < kPixelsIn<V> / 2; ++k) any |= at_least[k];
    return any != 0;
  }
}

template <BlendKind kKind, typename V>
void Copy(FrameBuffer& frame, const RasterTexels& texels, PixelSpan columns, PixelSpan rows,
          const AlignedTables& tables, const Ink ink) {
  constexpr int kStep = kPixelsIn<V>;
  const int first = tables.columns[0].index;    // padded texel column under pixel column columns.begin
  const int shift = first - 1 - columns.begin;  // the picture column under pixel column px is px + shift
  for (int r = 0; r < rows.Size(); ++r) {
    const int y = tables.rows[static_cast<std::size_t>(r)].index - 1;  // picture row
    if (y < 0 || y >= texels.height) continue;
    const RasterTexels::Run& run = texels.rows[static_cast<std::size_t>(y)];
    const int begin = std::max(columns.begin, run.begin - shift);
    const int end = std::min(columns.end, run.end - shift);
    if (begin >= end) continue;
    const std::uint32_t* source = texels.At(begin + shift, y);
    std::uint32_t* pixels = frame.Row(rows.begin + r) + begin;
    const int n = end - begin;
    if (run.opaque && ink.Replaces()) {  // opaque texels: alpha stays 255
      if constexpr (kStep > 2) {
        // Short rows (text blocks, particles) copied in place: no call per row.
        int i = 0;
        for (; i + kStep <= n; i += kStep) std::memcpy(pixels + i, source + i, kStep * sizeof *pixels);
        for (; i < n; ++i) pixels[i] = source[i];
      } else {
        std::memcpy(pixels, source, sizeof *pixels * static_cast<std::size_t>(n));
      }
      continue;
    }
    const std::uint32_t unseen = ink.unseen_below;
    AlongRow<V>(
        0, n,
        [&]<typename W>(int i, W, int) {
          if (AnyAtLeast<W>(source + i, unseen)) BlendInto<kKind>(pixels + i, LoadAs<W>(source + i), ink);
        },
        [&](int i) {
          if (source[i] >= unseen) BlendOne<kKind>(pixels[i], WidenOne(source[i]), ink);
        });
  }
}

void PrepareRuns(AlignedTables& tables) {
  const std::size_t n = tables.columns.size();
  tables.runs.clear();
  tables.weights.resize(4 * n);
  for (std::size_t i = 0; i < n; ++i) {
    const Footprint f = tables.columns[i];
    for (std::size_t k = 0; k < 4; ++k) tables.weights[4 * i + k] = static_cast<std::uint16_t>(f.frac);
    if (tables.runs.empty() || tables.runs.back().index != f.index) {
      tables.runs.push_back({f.index, static_cast<int>(i), static_cast<int>(i) + 1});
    } else {
      ++tables.runs.back().end;
    }
  }
}

// Weights of columns i, i + 1, ... in one vector.
template <typename V>
V WeightsFrom(const std::uint16_t* weights, int i) {
  V some;
  std::memcpy(&some, weights + 4 * static_cast<std::ptrdiff_t>(i), sizeof some);
  return some;
}

// The tables' runs (PrepareRuns) must be ready.
template <BlendKind kKind, typename V>
void Magnified(FrameBuffer& frame, const RasterTexels& texels, PixelSpan columns, PixelSpan rows, AlignedTables& tables,
               const Ink ink) {
  const int first = std::min(tables.runs.front().index, tables.runs.back().index);
  const int last = std::max(tables.runs.front().index, tables.runs.back().index) + 1;
  tables.filtered.resize(static_cast<std::size_t>(last - first + 1));
  std::uint32_t* filtered = tables.filtered.data();
  const std::uint16_t* weights = tables.weights.data();
  for (int r = 0; r < rows.Size(); ++r) {
    const Footprint fy = tables.rows[static_cast<std::size_t>(r)];
    if (!RowVisible(texels, fy.index - 1, first, last) && !RowVisible(texels, fy.index, first, last)) continue;
    LerpRowsInto(texels.padded.data() + static_cast<std::ptrdiff_t>(fy.index) * texels.stride + first, texels.stride,
                 last - first + 1, fy.frac, filtered);
    std::uint32_t* pixels = frame.Row(rows.begin + r) + columns.begin;
    for (const AlignedTables::Run& run : tables.runs) {
      const std::uint32_t* pair = filtered + (run.index - first);
      if (pair[0] < ink.unseen_below && pair[1] < ink.unseen_below) continue;
      const Lanes both = WidenTwo(pair);
      if (pair[0] == pair[1]) {  // every column of the run samples the same colour
        FillSpan<kKind, V>(pixels + run.begin, run.end - run.begin, both, ink);
        continue;
      }
      // Every column of the run blends the same two filtered texels.
      const Lanes left = __builtin_shufflevector(both, both, 0, 1, 2, 3, 0, 1, 2, 3);
      const Lanes right = __builtin_shufflevector(both, both, 4, 5, 6, 7, 4, 5, 6, 7);
      AlongRow<V>(
          run.begin, run.end,
          [&]<typename W>(int i, W, int) {
            BlendInto<kKind>(pixels + i, Lerp(SpreadAs<W>(left), SpreadAs<W>(right), WeightsFrom<W>(weights, i)), ink);
          },
          [&](int i) {
            BlendOne<kKind>(pixels[i], LerpColumns(both, tables.columns[static_cast<std::size_t>(i)].frac), ink);
          });
    }
  }
}

// Columns (counted from the first covered one) whose footprints, starting
// at padded texel column `first`, reach a non-transparent texel of picture
// row y or y + 1, within [0, count).
PixelSpan VisibleColumns(const RasterTexels& texels, int y, int first, int count) {
  const auto run = [&](int row) {
    return texels.rows[static_cast<std::size_t>(std::clamp(row, 0, texels.height - 1))];
  };
  const RasterTexels::Run a = run(y), b = run(y + 1);
  int begin = a.begin < a.end ? a.begin : b.begin;
  int end = a.begin < a.end ? a.end : b.end;
  if (b.begin < b.end) begin = std::min(begin, b.begin), end = std::max(end, b.end);
  if (begin >= end) return {};
  // Pixel i reads picture columns first - 1 + i and first + i.
  return {std::max(0, begin - first), std::min(count, end - first + 1)};
}

template <BlendKind kKind, typename V>
void Shift(FrameBuffer& frame, const RasterTexels& texels, PixelSpan columns, PixelSpan rows,
           const AlignedTables& tables, const Ink ink) {
  constexpr int kStep = kPixelsIn<V>;
  const int stride = texels.stride;
  const int first = tables.columns[0].index;
  const unsigned frac_x = tables.columns[0].frac;
  const V fx = Splat<V>(frac_x);
  for (int r = 0; r < rows.Size(); ++r) {
    const Footprint fy = tables.rows[static_cast<std::size_t>(r)];
    const PixelSpan visible = VisibleColumns(texels, fy.index - 1, first, columns.Size());
    if (visible.Empty()) continue;
    const std::uint32_t* top = texels.padded.data() + static_cast<std::ptrdiff_t>(fy.index) * stride + first;
    const std::uint32_t* bottom = top + stride;
    std::uint32_t* pixels = frame.Row(rows.begin + r) + columns.begin;
    const V fyl = Splat<V>(fy.frac);
    // Texel columns i.. with their rows blended, then the next as many:
    // pixels i.. blend the first with the first moved on by one texel. Pixel
    // j reads texel columns j and j + 1, so the last step may read up to
    // texel column visible.end.
    int i = visible.begin;
    if (i + 2 * kStep <= visible.end + 1) {
      V left = Lerp(LoadAs<V>(top + i), LoadAs<V>(bottom + i), fyl);
      for (; i + 2 * kStep <= visible.end + 1; i += kStep) {
        const V next = Lerp(LoadAs<V>(top + i + kStep), LoadAs<V>(bottom + i + kStep), fyl);
        BlendInto<kKind>(pixels + i, Lerp(left, OnePixelOn(left, next), fx), ink);
        left = next;
      }
    }
    for (; i < visible.end; ++i)
      BlendOne<kKind>(pixels[i], LerpColumns(LerpRows(top + i, stride, fy.frac), frac_x), ink);
  }
}

template <BlendKind kKind>
void Direct(FrameBuffer& frame, const RasterTexels& texels, PixelSpan columns, PixelSpan rows,
            const AlignedTables& tables, const Ink ink) {
  const int stride = texels.stride;
  const int n = columns.Size();
  for (int r = 0; r < rows.Size(); ++r) {
    const Footprint fy = tables.rows[static_cast<std::size_t>(r)];
    const std::uint32_t* top = texels.padded.data() + static_cast<std::ptrdiff_t>(fy.index) * stride;
    std::uint32_t* pixels = frame.Row(rows.begin + r) + columns.begin;
    int i = 0;
    for (; i + 2 <= n; i += 2) {
      const Footprint fx0 = tables.columns[static_cast<std::size_t>(i)];
      const Footprint fx1 = tables.columns[static_cast<std::size_t>(i) + 1];
      const std::uint32_t* first = top + fx0.index;
      const std::uint32_t* second = top + fx1.index;
      if (!AnyVisible(first, stride) && !AnyVisible(second, stride)) continue;
      BlendInto<kKind>(pixels + i, BilinearTwo(first, fx0.frac, fy.frac, second, fx1.frac, fy.frac, stride), ink);
    }
    if (i < n) {
      const Footprint fx = tables.columns[static_cast<std::size_t>(i)];
      const std::uint32_t* top_left = top + fx.index;
      if (AnyVisible(top_left, stride)) BlendOne<kKind>(pixels[i], Bilinear(top_left, stride, fx.frac, fy.frac), ink);
    }
  }
}

template <BlendKind kKind>
void DrawAlignedAs(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink ink,
                   AlignedWay way, PlatformState& state) {
  const TexelRect reach = ReachOf(texels);
  const PixelSpan columns = placement.Columns(reach, frame.width);
  const PixelSpan rows = placement.CoveredRows(reach, frame.height);
  if (columns.Empty() || rows.Empty()) return;

  AlignedTables& tables = state.raster.aligned;
  const LaneWidths lanes = state.lanes;
  tables.columns.resize(static_cast<std::size_t>(columns.Size()));
  for (int i = 0; i < columns.Size(); ++i) {
    const double u = placement.U(columns.begin + i, rows.begin);
    tables.columns[static_cast<std::size_t>(i)] = Split(FilterCoordinate(u, texels.width), texels.width);
  }
  tables.rows.resize(static_cast<std::size_t>(rows.Size()));
  for (int i = 0; i < rows.Size(); ++i) {
    const double v = placement.V(columns.begin, rows.begin + i);
    tables.rows[static_cast<std::size_t>(i)] = Split(FilterCoordinate(v, texels.height), texels.height);
  }

  const int texel_columns =
      std::abs(tables.columns.back().index - tables.columns.front().index) + 2;  // filtered per row
  if (way == AlignedWay::kPerPixel) {
    Direct<kKind>(frame, texels, columns, rows, tables, ink);
  } else if (OneToOne(tables.columns) && OneToOne(tables.rows)) {
    AtWidest(lanes, [&]<typename V>(V) { Copy<kKind, V>(frame, texels, columns, rows, tables, ink); });
  } else if (Shifted(tables.columns)) {
    AtWidest(lanes, [&]<typename V>(V) { Shift<kKind, V>(frame, texels, columns, rows, tables, ink); });
  } else if (columns.Size() > texel_columns) {
    PrepareRuns(tables);
    AtWidest(lanes, [&]<typename V>(V) { Magnified<kKind, V>(frame, texels, columns, rows, tables, ink); });
  } else {
    Direct<kKind>(frame, texels, columns, rows, tables, ink);
  }
}

}  // namespace

void DrawAligned(FrameBuffer& frame, const RasterTexels& texels, const Placement& placement, const Ink& ink,
                 AlignedWay way) {
  PlatformState& state = State();
  switch (ink.kind) {
    case BlendKind::kMask:
      return DrawAlignedAs<BlendKind::kMask>(frame, texels, placement, ink, way, state);
    case BlendKind::kAlpha:
      return DrawAlignedAs<BlendKind::kAlpha>(frame, texels, placement, ink, way, state);
    case BlendKind::kAdditive:
      return DrawAlignedAs<BlendKind::kAdditive>(frame, texels, placement, ink, way, state);
  }
}

}  // namespace platform::raster
