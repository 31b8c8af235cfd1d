#pragma once
#include "platform/templates.h"

// The shout group on the main window's page 喊话 (its left half; the fatigue group takes the right).
void AddShoutGroup(plat::WindowDef& w);
