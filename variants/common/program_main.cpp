// The platform's entry into a variant program: its main routine.
#include "program_main.h"

#include "platform.h"

void platform::ProgramMain() { variants::main(); }
