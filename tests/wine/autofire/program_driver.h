#pragma once
// The real program in a folder of its own, driven from outside through its controls'
// windows as a user would: clicks, typed texts, and what its controls show.
#include <windows.h>

#include <string>

class ProgramDriver {
 public:
  ~ProgramDriver();
  // Copies the program into a fresh folder with quiet settings and starts it.
  bool Start();
  // Control names and texts are GBK, as in the program.
  HWND Control(const std::string& name);
  void Click(const std::string& name);
  bool SetText(const std::string& name, const std::string& text);
  std::string Text(const std::string& name);
  bool WaitForText(const std::string& name, const std::string& text, int timeoutMs);

  PROCESS_INFORMATION pi{};
  HWND main = nullptr;
  std::wstring folder;
};
