// For the probe: makes the program's own X connection send a request the X
// server refuses (BadWindow), as a server short of memory or a window gone
// would, and waits for the server's answer.
#pragma once

void SendARefusedRequest();
