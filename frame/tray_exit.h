#pragma once
#include <functional>

class Program;

// Tray icon, tray menu, exit dialog and the desktop-shortcut prompt.
void HandleTrayIcon(Program& prog, int op);
void ShowTrayMenu(Program& prog);
void ShowOrHideMainWindow(Program& prog);
void ExitFromTrayMenu(Program& prog);
void RequestExit(Program& prog);
void ExitConfirmInit(Program& prog);
void ApplyExitChoice(Program& prog);
void CancelExitDialog(Program& prog);
void ShortcutPromptInit(Program& prog);
void SaveShortcutPromptChoice(Program& prog);
void FirstRunShortcut(Program& prog);
void DeclineShortcutPrompt(Program& prog);
// Binds one item of 托盘菜单 (numbered from 1, separators not counted); features bind their
// own items from their own bind routines.
void BindTrayItem(Program& prog, int item, std::function<void(Program&)> handler);
void BindTrayAndDialogs(Program& prog);

