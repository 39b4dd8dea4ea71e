// What the rasterizer reuses from draw to draw, kept in the platform's state
// (the platform runs on one thread): the filter tables of an unturned picture
// (raster_image_aligned.cpp) and the row starts of a turned one
// (raster_image_turned.cpp).
#pragma once

#include <cstdint>
#include <vector>

namespace platform::raster {

// The left (top) texel of a footprint, padded, and the weight of its right
// (bottom) neighbour, 0..255.
struct Footprint {
  int index = 0;
  unsigned frac = 0;
};

struct AlignedTables {
  std::vector<Footprint> columns;       // per covered column, left to right
  std::vector<Footprint> rows;          // per covered row, top to bottom
  std::vector<std::uint32_t> filtered;  // magnified: one row's two texel rows blended

  // Magnified: runs of neighbouring columns that share a footprint, and each
  // column's weight of the right texel, in four lanes.
  struct Run {
    int index;       // the footprint's left texel, padded
    int begin, end;  // columns, counted from the first covered one
  };
  std::vector<Run> runs;
  std::vector<std::uint16_t> weights;
};

// Where a row's drawing starts: its covered pixels and the filter
// coordinates of the first of them.
struct RowStart {
  int py, begin, end;
  std::int64_t u, v;
};

struct Scratch {
  AlignedTables aligned;
  std::vector<RowStart> row_starts;
};

}  // namespace platform::raster
