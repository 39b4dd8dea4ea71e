// A record of draw calls with the drawing state in force at each, kept when a
// test asks for it.
#pragma once

#include <string>
#include <vector>

#include "platform/draw_state.h"

namespace platform {

struct DrawCall {
  enum class Kind { Cls, Image, Line, Text };
  Kind kind;
  std::string what;      // picture source or text; empty for Cls and lines
  float x = 0, y = 0;    // position given (line: first point)
  float x2 = 0, y2 = 0;  // line: second point as given
  DrawState state;
  unsigned clear_colour = 0;  // the clear colour in force, 0xAARRGGBB: what a Cls fills with
};

using DrawLog = std::vector<DrawCall>;

}  // namespace platform
