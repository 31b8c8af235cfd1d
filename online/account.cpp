#include "online/account.h"

#include "frame/program.h"

void LoginWithStoredAccount(Program& prog, const std::string& name, const std::string& storedPass) {}
