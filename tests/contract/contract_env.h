#pragma once
// What a contract test needs of the backend under test; each build links its own.
#include <string>

#include "platform/system.h"

plat::System& ContractSystem();
// A fresh, empty folder (no trailing separator) for one test.
std::string ContractTempDir();
