#pragma once
// The real program as Wine tests see it from outside: started in a folder of its own,
// its windows and controls found by class and template place.
#include <windows.h>

#include "platform/win32/win32_names.h"

#include <string>

namespace wine_test {

std::wstring Wide(const std::string& gbk);
// Controls carry the id 1000 + their place in the main window's template.
int ControlId(const std::string& name);
HWND MainWindowOf(DWORD pid);
// The first visible top-level window of the process with this class (and caption, unless "").
HWND TopWindowOf(DWORD pid, const std::wstring& cls, const std::wstring& caption = L"");
// Waits a while for a control of a page that the program has not made yet.
HWND Control(HWND main, const std::string& name);
// The child window with this control id (any window of the program).
HWND ChildWithId(HWND parent, int id);
std::wstring TextOf(HWND h);
std::wstring ListRow(HWND list, int row);
LRESULT Send(HWND h, UINT m, WPARAM w, LPARAM l);
void Click(HWND h);
// Waits until h has the keyboard focus of its thread (a click into a field is taken in the
// program's own time).
bool FocusOn(HWND h, int timeoutMs = 10000);
bool WriteBytes(const std::string& path, const std::string& bytes);

// The program in a folder of its own: no shortcut offer, the close button exits at once,
// and the maker's services point at a closed local port unless servicesHost says
// otherwise. Start = Prepare (folder, program file, set.ini, settings) + Launch (start it
// and wait for its main window); a test may add files to the folder in between.
class TheProgram {
 public:
  bool Start() { return Prepare() && Launch(); }
  bool Prepare();
  bool Launch();
  ~TheProgram();
  bool Ended(int ms);

  std::string servicesHost = "127.0.0.1:9";  // every host of the maker
  int requestTimeoutMs = 1000;
  std::string setIni = "[useset]\r\nset3=0\r\nset1=0\r\n";

  std::string folder;
  PROCESS_INFORMATION pi{};
  HWND main = nullptr;
  ULONGLONG launchedAt = 0, shownAt = 0;  // GetTickCount64 at the start and when the main window was seen
};

}  // namespace wine_test
