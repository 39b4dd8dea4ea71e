// The free shooter's main routine: the shooters' shared one.
#include "variants/common/program_main.h"
#include "variants/shooter/shooter_main.h"

void variants::main() { ShooterMain(); }
