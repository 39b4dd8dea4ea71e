// The free shooter's main routine: the shooters' shared one.
#include "program_main.h"
#include "shooter_main.h"

void variants::main() { ShooterMain(); }
