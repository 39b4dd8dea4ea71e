// Failures of the display connection while the program runs.
#pragma once

namespace platform {

// From now on, a broken connection to the X server, or a request the server
// refuses (a protocol error: BadAlloc, BadWindow, ...), ends the program at
// once with one line on stderr and status 1. Xlib's own handlers would print
// several and call exit, whose handlers then call into the connection.
void EndOnX11Failures();

}  // namespace platform
