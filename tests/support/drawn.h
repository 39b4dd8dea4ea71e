// The one query of the draw log: the calls of one kind, and for pictures and
// texts only those that show `what`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_log.h"

namespace testing_support {

// From the log the headless backend keeps.
std::vector<platform::DrawCall> Drawn(platform::DrawCall::Kind kind, std::string_view what = {});
// From a log kept by the test.
std::vector<platform::DrawCall> Drawn(const platform::DrawLog& log, platform::DrawCall::Kind kind,
                                      std::string_view what = {});

// The texts drawn, in the order drawn.
std::vector<std::string> TextsDrawn();

}  // namespace testing_support
