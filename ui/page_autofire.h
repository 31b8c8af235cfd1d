#pragma once
#include "platform/templates.h"

// The controls of the main window's auto-fire page (tab 连发).
void AddAutofirePage(plat::WindowDef& w);
