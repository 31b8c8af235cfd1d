#pragma once
#include <functional>

struct FrameContext;

// Tray icon, tray menu, exit dialog and the desktop-shortcut prompt.
void HandleTrayIcon(FrameContext& prog, int op);
void ShowTrayMenu(FrameContext& prog);
void ShowOrHideMainWindow(FrameContext& prog);
void ExitFromTrayMenu(FrameContext& prog);
void RequestExit(FrameContext& prog);
void ExitConfirmInit(FrameContext& prog);
void ApplyExitChoice(FrameContext& prog);
void CancelExitDialog(FrameContext& prog);
void ShortcutPromptInit(FrameContext& prog);
void SaveShortcutPromptChoice(FrameContext& prog);
void FirstRunShortcut(FrameContext& prog);
void DeclineShortcutPrompt(FrameContext& prog);
// Binds one item of 托盘菜单 (numbered from 1, separators not counted); features bind their
// own items from their own bind routines.
void BindTrayItem(FrameContext& prog, int item, std::function<void(FrameContext&)> handler);
void BindTrayAndDialogs(FrameContext& prog);

