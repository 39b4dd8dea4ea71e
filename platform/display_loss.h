// Losing the display while the program runs.
#pragma once

namespace platform {

// From now on, a broken connection to the X server ends the program at once
// with one line on stderr and status 1: Xlib's own handler would print
// several and call exit, whose handlers then call into the dead connection.
void EndOnLostX11Display();

}  // namespace platform
