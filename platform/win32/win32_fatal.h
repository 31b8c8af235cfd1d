#pragma once
// The runtime's fatal stop: a message box headed "运行时出错!" with the error's code and
// text, then the process ends with exit code -1 without the program's exit routine.
#include <string>

namespace win32 {

// Error codes of the runtime's own faults (system exceptions keep their own code).
enum : unsigned long {
  kFaultProgram = 1,     // a window, control, template or menu that is not there
  kFaultException = 2,   // an exception left an event handler
  kFaultAllocation = 3,  // memory ran out
};

[[noreturn]] void FatalError(unsigned long code, const std::string& gbkText);
// std::terminate and unhandled system exceptions end in FatalError.
void InstallFatalHandlers();
// Test programs run unattended: the error goes to standard error instead of a box.
void SetFatalQuiet(bool quiet);

}  // namespace win32
