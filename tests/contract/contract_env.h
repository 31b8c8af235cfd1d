#pragma once
// What a contract test needs of the backend under test; each build links its own.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/system.h"

// The bytes one file may hold while the contract cases run: the simulated disk is set so,
// and the Wine run is started under this file-size limit.
constexpr int64_t kContractFileSizeLimit = 64 * 1024;

plat::System& ContractSystem();
// A fresh, empty folder (no trailing separator) for one test.
std::string ContractTempDir();

// The GUI runtime of this build.
plat::Gui& ContractGui();
// The rows a list box, combo box or list view (the control at this place in its window's
// template) really shows; list-view cells joined with '\t'.
std::vector<std::string> ContractShownRows(const std::string& win, int index);
