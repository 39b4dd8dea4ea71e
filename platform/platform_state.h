// The platform's whole state, kept in one place.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/draw_log.h"
#include "platform/draw_state.h"
#include "platform/frame_buffer.h"
#include "platform/input.h"
#include "platform/lane_widths.h"
#include "platform/random.h"
#include "platform/raster_scratch.h"

namespace platform {

struct PlatformState {
  PlatformState() = default;
  PlatformState(PlatformState&&) = default;
  PlatformState& operator=(PlatformState&&) = default;
  ~PlatformState();

  std::unique_ptr<Backend> backend;
  FrameBuffer frame;
  DrawState draw;
  std::uint32_t cls_colour = 0xff000000u;
  bool auto_mid_handle = false;
  bool display_open = false;
  Input input;
  bool paced = false;             // whether the frame grid has begun
  std::int64_t pace_anchor = 0;   // when it began, ms
  std::int64_t paced_frames = 0;  // frames presented since the anchor
  Random random;
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> incbin;
  DrawLog* log = nullptr;   // set by tests that record draw calls
  bool draw_pixels = true;  // off only in headless runs that read the draw log alone
  LaneWidths lanes;         // kept when a backend is installed: the processor's, or a test's choice
  raster::Scratch raster;   // reused from draw to draw
};

PlatformState& State();

// Records a draw call with the drawing state now in force, when a test keeps
// a log; `what` is copied only then.
void LogDrawCall(DrawCall::Kind kind, std::string_view what, float x, float y, float x2 = 0, float y2 = 0);

// Starts afresh with the given backend (the entry point and tests).
void InstallBackend(std::unique_ptr<Backend> backend);

}  // namespace platform
