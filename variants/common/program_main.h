// The main routine of a variant program, defined in its main.cpp: start-up,
// the frame loop, and the end through End(). The platform calls it at launch.
#pragma once

namespace variants {

[[noreturn]] void main();

}  // namespace variants
