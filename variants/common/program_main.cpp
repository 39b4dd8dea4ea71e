// The platform's entry into a variant program: its main routine.
#include "variants/common/program_main.h"

#include "platform/platform.h"

void platform::ProgramMain() { variants::main(); }
