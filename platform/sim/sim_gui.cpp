#include "platform/sim/sim_gui.h"

namespace sim {

using plat::EventKind;
using plat::Kind;

void Gui::RegisterTemplate(const plat::WindowDef& def) { templates_[def.name] = def; }

void Gui::Bind(const std::string& win, const std::string& ctl, EventKind kind, plat::Handler h) {
  handlers_[{win, ctl, static_cast<int>(kind)}] = std::move(h);
}

bool Gui::HasHandler(const std::string& win, const std::string& ctl, EventKind kind) const {
  return handlers_.count({win, ctl, static_cast<int>(kind)}) != 0;
}

std::vector<std::pair<std::string, std::string>> Gui::BoundNames() const {
  std::vector<std::pair<std::string, std::string>> names;
  for (const auto& [key, handler] : handlers_) names.emplace_back(std::get<0>(key), std::get<1>(key));
  return names;
}

const plat::WindowDef* Gui::Template(const std::string& win) const {
  auto t = templates_.find(win);
  return t == templates_.end() ? nullptr : &t->second;
}

Window* Gui::Find(const std::string& win) {
  auto it = windows_.find(win);
  return it == windows_.end() ? nullptr : &it->second;
}

Window& Gui::W(const std::string& win) {
  Window* w = Find(win);
  if (!w) throw Fault("window not loaded: " + win);
  return *w;
}

Control& Gui::C(const std::string& win, const std::string& ctl) {
  Control* c = W(win).Find(ctl);
  if (!c) throw Fault("no control " + ctl + " in " + win);
  return *c;
}

bool Gui::LoadWindow(const std::string& win, const std::string& parent, bool modal) {
  if (Window* open = Find(win)) {
    open->visible = true;
    frontLog.push_back(win);
    return true;
  }
  auto t = templates_.find(win);
  if (t == templates_.end()) throw Fault("no template " + win);
  Window w(t->second);
  w.modal = modal;
  w.parent = parent;
  w.handle = nextHandle_ += 0x10;
  for (const Control& c : w.controls)
    if (c.def.kind == Kind::Browser) navigations.push_back(c.def.text);
  Window& loaded = windows_.insert_or_assign(win, std::move(w)).first->second;
  loadLog.push_back(win);
  for (Control& c : loaded.controls)
    if (c.def.kind == Kind::Timer && c.interval > 0) StartTimer(win, c);
  Dispatch({EventKind::Created, win, "", 0, 0, 0, 0});
  if (!modal) return true;
  // A modal window runs its own loop until it is gone.
  while (Find(win)) {
    if (!core_.queue.empty()) {
      ProcessMessages();
      continue;
    }
    if (!core_.RunNext(INT64_MAX)) throw Deadlock("modal window " + win + " waits for input that never comes");
  }
  return true;
}

void Gui::CloseWindow(const std::string& win) {
  core_.Post({}, [this, win] { Destroy(win); });
}

void Gui::Destroy(const std::string& win) {
  Window* w = Find(win);
  if (!w) return;
  for (Control& c : w->controls)
    if (c.timerId) core_.Cancel(c.timerId);
  tray.erase(win);
  if (balloonShownIn == win) balloonShownIn.clear();
  if (captureWindow == win) captureWindow.clear(), captureControl.clear();
  if (focusWindow == win) focusWindow.clear(), focusControl.clear();
  windows_.erase(win);
}

bool Gui::IsLoaded(const std::string& win) { return Find(win) != nullptr; }
uint64_t Gui::WindowHandle(const std::string& win) {
  Window* w = Find(win);
  return w ? w->handle : 0;
}
void Gui::SetTopmost(const std::string& win, bool on) { W(win).topmost = on; }
void Gui::BringToFront(const std::string& win) {
  W(win).visible = true;
  frontLog.push_back(win);
}

bool Gui::SetWindowShape(const std::string& win, const std::string& picture, plat::Colour key) {
  Window& w = W(win);
  w.shapePicture = picture;
  w.shapeKey = key;
  w.shaped = !picture.empty();
  return w.shaped;
}

bool Gui::SetWindowIconBytes(const std::string& win, const std::string& icoBytes) {
  // An .ico file starts with reserved 0, type 1.
  if (icoBytes.size() < 6 || icoBytes[0] != 0 || icoBytes[1] != 0 || icoBytes[2] != 1) return false;
  W(win).iconBytes = icoBytes;
  return true;
}

std::string Gui::GetText(const std::string& win, const std::string& ctl) {
  if (ctl.empty()) return W(win).caption;
  return C(win, ctl).text;
}

void Gui::SetText(const std::string& win, const std::string& ctl, const std::string& text) {
  if (ctl.empty()) {
    W(win).caption = text;
    return;
  }
  Control& c = C(win, ctl);
  if (c.def.kind == Kind::Combo)
    c.SetComboText(text);
  else
    c.text = text;
  if (c.def.kind == Kind::Browser) navigations.push_back(text);
}

bool Gui::GetChecked(const std::string& win, const std::string& ctl) { return C(win, ctl).checked; }
void Gui::SetChecked(const std::string& win, const std::string& ctl, bool on) {
  Control& c = C(win, ctl);
  if (on && c.def.kind == Kind::Radio)
    W(win).TickRadio(c, [](Control&) {});
  else
    c.checked = on;
}
bool Gui::GetEnabled(const std::string& win, const std::string& ctl) {
  if (ctl.empty()) return W(win).enabled;
  return C(win, ctl).enabled;
}
void Gui::SetEnabled(const std::string& win, const std::string& ctl, bool on) {
  if (ctl.empty())
    W(win).enabled = on;
  else
    C(win, ctl).enabled = on;
}

bool Gui::GetVisible(const std::string& win, const std::string& ctl) {
  Window* w = Find(win);
  if (!w) return false;
  if (ctl.empty()) return w->visible;
  return C(win, ctl).visible;
}
void Gui::SetVisible(const std::string& win, const std::string& ctl, bool on) {
  if (ctl.empty())
    W(win).visible = on;
  else
    C(win, ctl).visible = on;
}

plat::Colour Gui::GetTextColour(const std::string& win, const std::string& ctl) { return C(win, ctl).colour; }
void Gui::SetTextColour(const std::string& win, const std::string& ctl, plat::Colour c) { C(win, ctl).colour = c; }

std::string Gui::GetPicture(const std::string& win, const std::string& ctl) {
  if (ctl.empty()) return W(win).picture;
  return C(win, ctl).picture;
}
void Gui::SetPicture(const std::string& win, const std::string& ctl, const std::string& picture) {
  if (ctl.empty())
    W(win).picture = picture;
  else
    C(win, ctl).picture = picture;
}

int Gui::GetPage(const std::string& win, const std::string& ctl) { return C(win, ctl).page; }
void Gui::SetPage(const std::string& win, const std::string& ctl, int page) { C(win, ctl).page = page; }

int Gui::GetTimerInterval(const std::string& win, const std::string& ctl) { return C(win, ctl).interval; }

void Gui::StartTimer(const std::string& win, Control& c) {
  if (c.timerId) core_.Cancel(c.timerId);
  c.timerId = 0;
  if (c.interval <= 0) return;
  c.timerId = ArmTimer(win, c.def.name, int64_t(c.interval) * 1000);
}

// Each tick arms the next one itself, so no closure has to hold a reference to itself.
uint64_t Gui::ArmTimer(const std::string& win, const std::string& ctl, int64_t periodUs) {
  return core_.At(core_.nowUs + periodUs, [this, win, ctl, periodUs] {
    Window* w = Find(win);
    if (!w) return;
    if (Control* c = w->Find(ctl)) c->timerId = ArmTimer(win, ctl, periodUs);
    // WM_TIMER style: a tick is queued when due unless one is still waiting.
    std::string tag = "timer:" + win + ":" + ctl;
    if (!core_.IsQueued(tag))
      core_.Post({}, [this, win, ctl] {
        if (Find(win)) Dispatch({EventKind::Timer, win, ctl, 0, 0, 0, 0});
      }, tag);
  });
}

void Gui::SetTimerInterval(const std::string& win, const std::string& ctl, int ms) {
  Control& c = C(win, ctl);
  c.interval = ms;
  StartTimer(win, c);
}

void Gui::SetFocus(const std::string& win, const std::string& ctl) {
  Control& c = C(win, ctl);
  // Disabled or hidden controls cannot take the focus.
  if (!c.enabled || !c.visible) return;
  if (focusWindow == win && focusControl == ctl) return;
  const std::string lostWindow = focusWindow, lostControl = focusControl;
  focusWindow = win;
  focusControl = ctl;
  if (!lostControl.empty() && Find(lostWindow)) Dispatch({EventKind::LostFocus, lostWindow, lostControl, 0, 0, 0, 0});
  Dispatch({EventKind::GotFocus, win, ctl, 0, 0, 0, 0});
}

void Gui::SetSelStart(const std::string& win, const std::string& ctl, int start) {
  const int length = int(C(win, ctl).text.size());
  caret[win + "|" + ctl] = start < 0 || start > length ? length : start;
}

void Gui::SetProgressMax(const std::string& win, const std::string& ctl, int max) {
  C(win, ctl);
  progressMax[win + "|" + ctl] = max;
}

void Gui::ShowDropDown(const std::string& win, const std::string& ctl, bool show) {
  Control& c = C(win, ctl);
  if (c.def.kind == Kind::Combo) c.dropped = show;
}

void Gui::Focus(const std::string& win, const std::string& ctl) {
  SetFocus(win, ctl);
  Flush();
}

std::string Gui::WindowOfHandle(uint64_t handle) const {
  if (handle == 0) return "";
  for (const auto& [name, w] : windows_)
    if (w.handle == handle) return name;
  return "";
}

int Gui::ListCount(const std::string& win, const std::string& ctl) { return int(C(win, ctl).items.size()); }
std::string Gui::ListItem(const std::string& win, const std::string& ctl, int index) {
  auto& items = C(win, ctl).items;
  if (index < 0 || index >= int(items.size())) return "";
  return items[size_t(index)];
}
int Gui::ListAdd(const std::string& win, const std::string& ctl, const std::string& text) {
  return C(win, ctl).InsertRow(-1, text);
}
void Gui::ListInsert(const std::string& win, const std::string& ctl, int index, const std::string& text) {
  C(win, ctl).InsertRow(index, text);
}
void Gui::ListSetItem(const std::string& win, const std::string& ctl, int index, const std::string& text) {
  C(win, ctl).SetRow(index, text);
}
void Gui::ListRemove(const std::string& win, const std::string& ctl, int index) { C(win, ctl).RemoveRow(index); }
void Gui::ListClear(const std::string& win, const std::string& ctl) { C(win, ctl).ClearRows(); }
int Gui::GetListSel(const std::string& win, const std::string& ctl) { return C(win, ctl).sel; }
void Gui::SetListSel(const std::string& win, const std::string& ctl, int index) { C(win, ctl).Select(index); }
bool Gui::GetListChecked(const std::string& win, const std::string& ctl, int index) {
  return C(win, ctl).RowChecked(index);
}
void Gui::SetListChecked(const std::string& win, const std::string& ctl, int index, bool on) {
  C(win, ctl).SetRowChecked(index, on);
}

void Gui::ProcessMessages() {
  ++core_.pumpCount;
  for (auto& hook : std::vector<std::function<void()>>(core_.pumpHooks)) hook();
  core_.RunDue();
  // Everything queued now, and what its handlers post meanwhile.
  while (!core_.queue.empty()) {
    auto q = std::move(core_.queue.front());
    core_.queue.pop_front();
    if (q.dispatch) q.dispatch();
  }
}

void Gui::Flush() {
  core_.RunDue();
  while (!core_.queue.empty()) ProcessMessages();
}

void Gui::RunMessageLoop() {
  while (!windows_.empty()) {
    if (!core_.queue.empty()) {
      ProcessMessages();
      continue;
    }
    if (!core_.RunNext(runLimitUs)) return;
  }
}

void Gui::EndProgram(int code) {
  std::vector<std::string> names;
  for (auto& [name, w] : windows_) names.push_back(name);
  for (auto& n : names) Destroy(n);
  if (!ended) {
    ended = true;
    exitCode = code;
    if (exitRoutine_) {
      ++exitRoutineRuns;
      exitRoutine_();
    }
  }
  throw ProgramEnded{code};
}

int Gui::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  int answer;
  if (!boxAnswers.empty()) {
    answer = boxAnswers.front();
    boxAnswers.pop_front();
  } else {
    unsigned type = flags & 0xF;
    answer = type == plat::kMbYesNo ? plat::kIdYes : plat::kIdOk;
  }
  boxes.push_back({text, caption, flags, answer, core_.nowUs});
  return answer;
}

bool Gui::TrayAdd(const std::string& win, const std::string& iconPicture, const std::string& tip) {
  W(win);
  tray[win] = {true, iconPicture, tip};
  return true;
}

void Gui::TrayRemove(const std::string& win) { tray.erase(win); }

void Gui::PopupMenu(const std::string& win, const std::string& menu, bool notifyArea) {
  Window& w = W(win);
  if (!w.menus.count(menu)) throw Fault("no menu " + menu + " in " + win);
  popups.push_back({win, menu, notifyArea});
  int choice = 0;
  if (!menuChoices.empty()) {
    choice = menuChoices.front();
    menuChoices.pop_front();
  }
  if (choice > 0) Dispatch({EventKind::MenuItem, win, menu, 0, 0, 0, choice});
}

std::string Gui::GetMenuCaption(const std::string& win, const std::string& menu, int item) {
  return W(win).MenuCaption(menu, item);
}

void Gui::SetMenuCaption(const std::string& win, const std::string& menu, int item, const std::string& text) {
  W(win).SetMenuCaption(menu, item, text);
}

void Gui::Dispatch(const plat::Event& ev) {
  auto it = handlers_.find({ev.window, ev.control, static_cast<int>(ev.kind)});
  if (it == handlers_.end()) return;
  auto h = it->second;  // the handler may rebind
  h(ev);
}

void Gui::Fire(const plat::Event& ev) {
  if ((ev.kind == EventKind::Click || ev.kind == EventKind::Changed) && !ev.control.empty()) {
    Control& c = C(ev.window, ev.control);
    if (!c.enabled) return;
    if (ev.kind == EventKind::Click && c.def.kind == Kind::CheckBox) c.checked = !c.checked;
    if (ev.kind == EventKind::Click && c.def.kind == Kind::Radio) SetChecked(ev.window, ev.control, true);
  }
  Dispatch(ev);
  Flush();
}

void Gui::Click(const std::string& win, const std::string& ctl) { Fire({EventKind::Click, win, ctl, 0, 0, 0, 0}); }

}  // namespace sim
