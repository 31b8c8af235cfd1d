#pragma once
#include <string>

class Program;

// Start-up login with the remembered account name and stored password text.
void LoginWithStoredAccount(Program& prog, const std::string& name, const std::string& storedPass);
