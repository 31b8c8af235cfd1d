#pragma once
// What the frame's Wine tests share: the recorder that stands in for a browser, registry
// changes undone at the end, and finding the real program's windows and menus.
#include <windows.h>

#include <string>
#include <vector>

namespace frame_test {

// A fresh folder of its own under the test's temporary folder.
std::string FreshFolder(const std::string& name);
// The recorder program as Windows sees it.
std::string RecorderPath();
// The lines a recorder wrote to a log (UTF-8), waiting up to ms for at least n of them.
std::vector<std::string> RecordedLines(const std::string& log, size_t n, int ms);
std::string Utf8(const std::wstring& w);

// A registry text value set for the length of a test and put back after.
class RegistryValue {
 public:
  RegistryValue(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& value,
                DWORD type = REG_SZ);
  ~RegistryValue();
  RegistryValue(const RegistryValue&) = delete;
  RegistryValue& operator=(const RegistryValue&) = delete;
  bool ok = false;

 private:
  HKEY root_;
  std::wstring key_, name_;
  bool had_ = false;
  DWORD oldType_ = 0;
  std::vector<BYTE> old_;
};

// http and https open with the recorder, which logs the address to log.
class RecordingBrowser {
 public:
  explicit RecordingBrowser(const std::string& log);
  bool ok() const { return http_.ok && https_.ok; }

 private:
  RegistryValue http_, https_;
};

// A top-level window of the process with this class and caption (nullptr: any caption).
HWND TopWindowCaptioned(DWORD pid, const wchar_t* cls, const wchar_t* caption);
// The id of a control: 1000 + its place in its window's template.
int IdIn(const std::vector<std::string>& names, const std::string& name);
// Puts the pointer where a menu popped up at it shows no item under it.
void ParkCursorForMenus();
// Chooses item n (from 1, separators not counted) of the pop-up menu the process shows,
// with the keyboard; its owner must be in front.
bool ChooseMenuItem(DWORD pid, int item);

// With ZELQA_SHOT_DIR set (a person looking at the windows), leaves NAME.ready there and
// waits, at most 30 s, until someone has taken a screenshot and removed it.
void PauseForScreenshot(const std::string& name);

}  // namespace frame_test
