/*
 * Filters a draw log by kind of call and, when what is non-empty, by an exact match of the call's
 * what; an empty what keeps every call of the kind. The forms without a log read the headless
 * backend's log.
 */
#include "tests/support/drawn.h"

#include "platform/headless.h"

namespace testing_support {

using platform::DrawCall;

std::vector<DrawCall> Drawn(const platform::DrawLog& log, DrawCall::Kind kind, std::string_view what) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : log)
    if (c.kind == kind && (what.empty() || c.what == what)) out.push_back(c);
  return out;
}

std::vector<DrawCall> Drawn(DrawCall::Kind kind, std::string_view what) {
  return Drawn(platform::headless::DrawCalls(), kind, what);
}

std::vector<std::string> TextsDrawn() {
  std::vector<std::string> out;
  // The texts keep the log's order.
  for (const DrawCall& c : Drawn(DrawCall::Kind::Text)) out.push_back(c.what);
  return out;
}

}  // namespace testing_support
