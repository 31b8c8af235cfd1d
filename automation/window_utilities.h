#pragma once
// Small window utilities the long game sequences share: existence, moving, enabling,
// showing and bringing a window to the front. Each acts on any window it is given; the
// callers decide which windows they may touch.
#include <cstdint>
#include <optional>

struct AutomationContext;

bool WindowExists(AutomationContext& prog, uint64_t window);
// An omitted coordinate or size keeps the window's own (from its screen rectangle).
void MoveWindowTo(AutomationContext& prog, uint64_t window, std::optional<int32_t> x = std::nullopt,
                  std::optional<int32_t> y = std::nullopt, std::optional<int32_t> width = std::nullopt,
                  std::optional<int32_t> height = std::nullopt);
void DisableWindow(AutomationContext& prog, uint64_t window, bool disable = true);
void ShowWindowCmd(AutomationContext& prog, uint64_t window, int command);
// Attaches this thread's input to the window's thread for a moment to make it active,
// then asks for the foreground; whether the system gave it.
bool ForceForeground(AutomationContext& prog, uint64_t window);
