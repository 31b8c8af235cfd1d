/*
 * Places, shows and advances a small progress window. ProgressPopupInit stores its handle when the
 * Created event comes, and placing, showing and hiding rely on that handle, so they belong after
 * creation. The bar's position lives in the control's own text, which ProgressTick reads and
 * writes back.
 */
#include "automation/progress_popup.h"

#include "automation/window_utilities.h"
#include "base/number_text.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

namespace {
constexpr int kPopupWidth = 255;
constexpr int kPopupRise = 45;  // of its 50 rows
constexpr int kBarSteps = 20;
}  // namespace

void ProgressPopupInit(AutomationContext& prog) { prog.progress.progressPopupHandle = prog.gui.WindowHandle(kProgressPopup); }

void ProgressTick(AutomationContext& prog) {
  const int32_t pos = IntegerOfText(prog.gui.GetText(kProgressPopup, progress_popup::kBar));
  // Widened to 64 bits before adding, so a position of 2147483647 does not overflow.
  prog.gui.SetText(kProgressPopup, progress_popup::kBar, std::to_string(int64_t(pos) + 1));
}

void PlaceProgressPopup(AutomationContext& prog) {
  const plat::Point screen = prog.platform.desktop->ScreenSize();
  // On a 1920 by 1080 screen the corner lands at 1665, 1035, which leaves 45 rows visible.
  MoveWindowTo(prog, prog.progress.progressPopupHandle, screen.x - kPopupWidth, screen.y - kPopupRise);
  prog.gui.SetProgressMax(kProgressPopup, progress_popup::kBar, kBarSteps);
  prog.gui.SetText(kProgressPopup, progress_popup::kBar, "0");
}

void SetProgressStatus(AutomationContext& prog, const std::string& text) { prog.gui.SetText(kProgressPopup, progress_popup::kStatus, text); }

void SetProgressInterval(AutomationContext& prog, int32_t ms) {
  // Negative values become 0, the value that stops the timer.
  prog.gui.SetTimerInterval(kProgressPopup, progress_popup::kTimer, ms > 0 ? ms : 0);
}

void ShowProgressPopup(AutomationContext& prog) {
  ShowWindowCmd(prog, prog.progress.progressPopupHandle, plat::kSwShowNoActivate);
}

void HideProgressPopup(AutomationContext& prog) { ShowWindowCmd(prog, prog.progress.progressPopupHandle, plat::kSwHide); }

void BindProgressPopup(AutomationContext& prog) {
  AutomationContext* p = &prog;
  prog.gui.Bind(kProgressPopup, "", plat::EventKind::Created, [p](const plat::Event&) { ProgressPopupInit(*p); });
  prog.gui.Bind(kProgressPopup, progress_popup::kTimer, plat::EventKind::Timer, [p](const plat::Event&) { ProgressTick(*p); });
}
