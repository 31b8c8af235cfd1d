#pragma once
#include "platform/templates.h"

// The main window's key capture and hotkey fields, on their pages. A field a page already
// defines keeps that page's definition, so this runs after the pages are built.
void AddKeyFields(plat::WindowDef& w);
