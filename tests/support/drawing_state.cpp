/*
 * Gives GoogleTest a readable print of DrawState and checks the drawing state now in force against
 * a wanted one. DrawingStateNow draws a zero-length line far off screen and takes the state
 * recorded with the last call in the headless draw log. DrawingStateLeftIs builds on it and names
 * each group of fields that differs.
 */
#include "tests/support/drawing_state.h"

#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace platform {
namespace {

// The shortest text that reads back as the same float: 0.6f is "0.6", and
// the float next to it is "0.60000004".
std::string Exact(float v) {
  char text[32];
  // to_chars without a precision writes the shortest text that reads back to the same float, and
  // 32 bytes hold any float.
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

const char* BlendName(int blend) {
  switch (blend) {
    case kBlendMask:
      return "mask";
    case kBlendAlpha:
      return "alpha";
    case kBlendAdditive:
      return "additive";
    default:
      // An unknown blend gives nullptr, so PrintTo writes its number instead.
      return nullptr;
  }
}

}  // namespace

void PrintTo(const DrawState& s, std::ostream* os) {
  *os << "colour (" << s.red << ", " << s.green << ", " << s.blue << "), alpha " << Exact(s.alpha) << ", rotation "
      << Exact(s.rotation) << ", scale (" << Exact(s.scale_x) << ", " << Exact(s.scale_y) << "), blend ";
  if (const char* name = BlendName(s.blend)) {
    *os << name;
  } else {
    *os << s.blend;
  }
}

}  // namespace platform

namespace testing_support {

platform::DrawState DrawingStateNow() {
  // This draws a line from (-1000, -1000) to the same point, only so that the log records the
  // current state.
  platform::DrawLine(-1000, -1000, -1000, -1000, 0);
  const platform::DrawLog& log = platform::headless::DrawCalls();
  // An empty log right after a draw means recording is off; the caller gets a default DrawState
  // along with a failure.
  if (log.empty()) {
    ADD_FAILURE() << "the draw log is off";
    return {};
  }
  return log.back().state;
}

::testing::AssertionResult DrawingStateLeftIs(const platform::DrawState& wanted) {
  const platform::DrawState left = DrawingStateNow();
  std::vector<const char*> differ;
  // The three colour channels count as one difference, as do the two scales; the floats are
  // compared exactly.
  if (left.red != wanted.red || left.green != wanted.green || left.blue != wanted.blue) differ.push_back("colour");
  if (left.alpha != wanted.alpha) differ.push_back("alpha");
  if (left.rotation != wanted.rotation) differ.push_back("rotation");
  if (left.scale_x != wanted.scale_x || left.scale_y != wanted.scale_y) differ.push_back("scale");
  if (left.blend != wanted.blend) differ.push_back("blend");
  if (differ.empty()) return ::testing::AssertionSuccess();

  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "the drawing state left differs in ";
  // For example, if alpha and blend differ, the message reads "differs in alpha, blend".
  for (std::size_t i = 0; i < differ.size(); ++i) failure << (i == 0 ? "" : ", ") << differ[i];
  return failure << "\n    left: " << ::testing::PrintToString(left)
                 << "\n  wanted: " << ::testing::PrintToString(wanted);
}

}  // namespace testing_support
