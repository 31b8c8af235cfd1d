#include "automation/game_window_size.h"

#include <string>

#include "automation/game_client.h"
#include "automation/game_watch.h"
#include "automation/hotkeys.h"
#include "automation/input_primitives.h"
#include "automation/key_names.h"
#include "automation/window_utilities.h"
#include "base/number_text.h"
#include "automation/automation_context.h"
#include "ui/page_basic.h"
#include "ui/templates.h"

using namespace basic_page;

namespace {

std::string Text(AutomationContext& prog, const char* field) { return prog.gui.GetText(kMainWindow, field); }

// The bound game's chat window while it still is one of the game's; 0 otherwise.
uint64_t ChatWindow(AutomationContext& prog) {
  const BoundGame& g = prog.game.bound;
  if (g.chatWindow <= 0) return 0;
  const uint64_t chat = uint64_t(g.chatWindow);
  plat::Desktop& d = *prog.platform.desktop;
  if (!d.Exists(chat) || d.WindowProcessId(chat) != g.gameProcessId || d.ClassName(chat) != game::kChatWindowClass) return 0;
  return chat;
}

// The text of a real number cut before its first ".".
std::string WholePart(double value) {
  const std::string t = NumberToText(value);
  return t.substr(0, t.find('.'));
}

// The lock of one field: its value decides the other field's. The field's own side of the
// ratio is ownPart (4 for the width), the other's otherPart; values are divided first, as
// the texts compared are of v / a × b.
void Aspect(AutomationContext& prog, const char* field, const char* other, bool editing, double ownPart, double otherPart) {
  plat::Gui& gui = prog.gui;
  const int32_t v = IntegerOfText(Text(prog, field));
  if (v <= 0) {
    if (!Text(prog, field).empty()) gui.SetText(kMainWindow, field, "");
    return;
  }
  if (!gui.GetChecked(kMainWindow, kAspectBox) || !editing || v < 4) return;
  // The texts already agree (a paste of the matching value): nothing to do.
  if (NumberToText(IntegerOfText(Text(prog, other)) / otherPart * ownPart) == Text(prog, field)) return;
  gui.SetText(kMainWindow, other, WholePart(v / ownPart * otherPart));
}

void BeginEdit(AutomationContext& prog, const char* field, bool& editing) {
  editing = true;
  prog.gui.SetSelStart(kMainWindow, field, -1);
}

void Remember(AutomationContext& prog, uint64_t window, bool hidden) {
  auto& list = prog.gameWindow.bossHidden;
  for (auto it = list.begin(); it != list.end();)
    it = it->window == window ? list.erase(it) : it + 1;
  if (hidden) list.push_back({window, prog.platform.desktop->WindowProcessId(window)});
}

}  // namespace

void ApplySizePreset(AutomationContext& prog, int preset) {
  static const int kSizes[3][2] = {{640, 480}, {800, 600}, {1024, 768}};
  int w, h;
  if (preset >= 0 && preset < 3) {
    w = kSizes[preset][0];
    h = kSizes[preset][1];
  } else {
    const plat::Point screen = prog.platform.desktop->ScreenSize();
    w = screen.x;
    h = screen.y;
  }
  prog.gui.SetText(kMainWindow, kWidthField, std::to_string(w));
  prog.gui.SetText(kMainWindow, kHeightField, std::to_string(h));
  ResizeGameWindow(prog);
}

void ResizeGameWindow(AutomationContext& prog) {
  if (Text(prog, kWidthField).empty() || Text(prog, kHeightField).empty()) return;
  // A handle the game no longer owns may name another program's window by now.
  if (!BoundGameValid(prog)) return;
  const uint64_t game = prog.game.bound.gameWindow;
  ShowWindowCmd(prog, game, plat::kSwShowNoActivate);
  prog.gui.ProcessMessages();
  const plat::Point client = ClientOrigin(prog, game);
  const int32_t w = IntegerOfText(Text(prog, kWidthField)), h = IntegerOfText(Text(prog, kHeightField));
  int32_t chatX;
  if (prog.gui.GetChecked(kMainWindow, kTitleBox)) {
    MoveWindowTo(prog, game, std::nullopt, std::nullopt, w + 4, h + 26);
    chatX = client.x + w + 2;
  } else {
    MoveWindowTo(prog, game, std::nullopt, std::nullopt, w, h);
    chatX = client.x + w;
  }
  if (const uint64_t chat = ChatWindow(prog)) MoveWindowTo(prog, chat, chatX, client.y, kChatWidth, kChatHeight);
  prog.gui.ProcessMessages();
}

void SetGameWindowStyle(AutomationContext& prog, uint64_t window, bool withTitle) {
  plat::Desktop& d = *prog.platform.desktop;
  const uint32_t style = withTitle ? kStyleWithTitle : kStyleWithoutTitle;
  if (d.Style(window) == style) return;
  d.SetStyle(window, style);
  d.FrameChanged(window);
}

void ApplyTitleOption(AutomationContext& prog) {
  if (Text(prog, kWidthField).empty() || Text(prog, kHeightField).empty()) return;
  if (BoundGameValid(prog))
    SetGameWindowStyle(prog, prog.game.bound.gameWindow, prog.gui.GetChecked(kMainWindow, kTitleBox));
  ResizeGameWindow(prog);
}

void DropGameWindowTitle(AutomationContext& prog) {
  if (!prog.gui.GetChecked(kMainWindow, kTitleBox)) return;
  prog.gui.SetChecked(kMainWindow, kTitleBox, false);
  ApplyTitleOption(prog);
}

void AspectFromWidth(AutomationContext& prog) {
  Aspect(prog, kWidthField, kHeightField, prog.gameWindow.widthEditing, 4, 3);
}

void AspectFromHeight(AutomationContext& prog) {
  Aspect(prog, kHeightField, kWidthField, prog.gameWindow.heightEditing, 3, 4);
}

void BeginWidthEdit(AutomationContext& prog) { BeginEdit(prog, kWidthField, prog.gameWindow.widthEditing); }
void EndWidthEdit(AutomationContext& prog) { prog.gameWindow.widthEditing = false; }
void BeginHeightEdit(AutomationContext& prog) { BeginEdit(prog, kHeightField, prog.gameWindow.heightEditing); }
void EndHeightEdit(AutomationContext& prog) { prog.gameWindow.heightEditing = false; }

void SwitchBossKey(AutomationContext& prog) {
  const uint64_t main = prog.gui.WindowHandle(kMainWindow);
  int32_t& id = prog.hotkeys.ids.bossHotkeyId;
  if (prog.gui.GetChecked(kMainWindow, main_window::kBossKeyBox)) {
    // No key (an empty field or a label no key has): nothing to arm.
    const uint32_t vk = KeyNameToCode(Text(prog, main_window::kBossHotkey));
    if (vk == 0) return;
    id = AddGlobalHotkey(prog, main, 0, vk, HotkeyAdapter{&prog, ToggleGameVisibility});
    NoteChatVisibility(prog);
  } else {
    ReleaseHotkey(prog, main, id);
    id = 0;
    ShowBossHiddenWindows(prog);
  }
}

void NoteChatVisibility(AutomationContext& prog) {
  plat::Desktop& d = *prog.platform.desktop;
  const uint32_t pid = prog.game.bound.gameProcessId;
  if (pid == 0) return;
  for (uint64_t w : TopWindowsOfProcess(prog, pid)) {
    if (WindowClassName(prog, w) != game::kChatWindowClass) continue;
    // A chat window the boss key hid counts as shown: it comes back with the game.
    bool hiddenByUs = false;
    for (const auto& h : prog.gameWindow.bossHidden) hiddenByUs |= h.window == w;
    prog.gameWindow.chatWasVisible = d.IsVisible(w) || hiddenByUs;
  }
}

void ToggleGameVisibility(AutomationContext& prog) {
  const uint32_t pid = prog.game.bound.gameProcessId;
  if (pid == 0) return;
  for (uint64_t w : TopWindowsOfProcess(prog, pid)) {
    const std::string cls = WindowClassName(prog, w);
    if (cls == game::kMainWindowClass || (cls == game::kChatWindowClass && prog.gameWindow.chatWasVisible))
      Remember(prog, w, ToggleWindowVisible(prog, w) == 0);
  }
}

int ToggleWindowVisible(AutomationContext& prog, uint64_t window) {
  plat::Desktop& d = *prog.platform.desktop;
  if (window == 0) window = d.Foreground();
  if (d.IsVisible(window)) {
    d.ShowWindow(window, plat::kSwHide);
    return 0;
  }
  d.ShowWindow(window, plat::kSwRestore);
  return 1;
}

void ShowBossHiddenWindows(AutomationContext& prog) {
  plat::Desktop& d = *prog.platform.desktop;
  for (const auto& h : prog.gameWindow.bossHidden)
    if (d.Exists(h.window) && d.WindowProcessId(h.window) == h.pid && !d.IsVisible(h.window))
      d.ShowWindow(h.window, plat::kSwRestore);
  prog.gameWindow.bossHidden.clear();
}

void BindGameWindowSize(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  AutomationContext* p = &prog;
  using plat::EventKind;
  auto on = [&](const char* ctl, EventKind kind, void (*fn)(AutomationContext&)) {
    gui.Bind(kMainWindow, ctl, kind, [p, fn](const plat::Event&) { fn(*p); });
  };
  for (int i = 0; i < 5; ++i)
    gui.Bind(kMainWindow, kPresetButtons[i], EventKind::Click, [p, i](const plat::Event&) { ApplySizePreset(*p, i); });
  on(kResizeButton, EventKind::Click, ResizeGameWindow);
  on(kTitleBox, EventKind::Click, ApplyTitleOption);
  on(kWidthField, EventKind::Changed, AspectFromWidth);
  on(kHeightField, EventKind::Changed, AspectFromHeight);
  on(kWidthField, EventKind::GotFocus, BeginWidthEdit);
  on(kWidthField, EventKind::LostFocus, EndWidthEdit);
  on(kHeightField, EventKind::GotFocus, BeginHeightEdit);
  on(kHeightField, EventKind::LostFocus, EndHeightEdit);
  on(main_window::kBossKeyBox, EventKind::Click, SwitchBossKey);
}
