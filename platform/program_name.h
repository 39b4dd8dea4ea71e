// The running program's name: its executable's file name ("kelvarion",
// "kelvarion-credit", ...), as desktop programs title their windows.
#pragma once

#include <string>

namespace platform {

std::string ProgramName();

}  // namespace platform
