#pragma once
// windows.h without the macros that would rename our own interfaces' methods
// (MessageBox, DeleteFile, GetMessage, …): this code always names the A or W function.
#include <windows.h>

#undef MessageBox
#undef DeleteFile
#undef PostThreadMessage
#undef PeekMessage
#undef GetMessage
#undef DispatchMessage
