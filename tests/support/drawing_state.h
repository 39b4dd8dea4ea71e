// The drawing state an object or a program leaves for whatever is drawn after
// it, read from the headless draw log and checked whole.
#pragma once

#include <gtest/gtest.h>

#include <iosfwd>

#include "platform/draw_state.h"

namespace platform {

// "colour (255, 0, 100), alpha 0.5, rotation 0, scale (1, 1), blend mask".
void PrintTo(const DrawState& state, std::ostream* os);

}  // namespace platform

namespace testing_support {

// The drawing state in force now. Read by drawing a line off the screen, so
// the draw log (which must be on) gains one Line call.
platform::DrawState DrawingStateNow();

// Whether the drawing state in force now is `wanted` in every field; a
// failure names the fields that differ and shows the whole state left beside
// the one wanted. EXPECT_TRUE(DrawingStateLeftIs({.red = 0, .alpha = 0.5f})).
::testing::AssertionResult DrawingStateLeftIs(const platform::DrawState& wanted);

}  // namespace testing_support
