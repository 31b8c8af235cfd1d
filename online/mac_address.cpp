#include "online/mac_address.h"

#include "frame/program.h"

void ReadMacAddress(Program& prog) {}
