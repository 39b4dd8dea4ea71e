// Spares the start-up work of the libraries under SDL that the programs
// never use, by what their environment tells those libraries. Knows nothing
// of SDL itself.
#pragma once

namespace platform {

// Starting SDL connects to the D-Bus session bus (to keep the screensaver
// off). With no bus address known and no bus at its usual place, libdbus
// forks to run dbus-launch; where that is not installed the fork can only
// fail, after costing milliseconds and copy-on-write faults: then this says
// there is no bus. Opening the X display opens an input method, which parses
// the locale's table of compose sequences (thousands of lines) for text
// entry; the programs read keys, never text: an empty table does, unless
// the user names one. Call before SDL starts.
void SkipUnusedStartUp();

}  // namespace platform
