// The low-level keyboard hook of key auto-fire and its subscribers.
#include "automation/autofire.h"

#include "automation/input_primitives.h"
#include "automation/automation_context.h"

int64_t LowLevelKeyHook(AutomationContext& prog, const plat::HookCall& call) {
  plat::Input& input = *prog.platform.input;
  // Our own injected keys are not the user's: they neither start nor end a hold.
  if (call.code != 0 || call.extra == kOwnInputTag) return input.CallNextHook(prog.autofire.llKeyboardHook, call);
  // A subscriber may change the list; call the ones listed now, the newest first.
  const std::vector<LlKeyboardSubscriber> subscribers = prog.autofire.llKeyboardSubscribers;
  for (auto it = subscribers.rbegin(); it != subscribers.rend(); ++it)
    if ((*it)(prog, call.vk, static_cast<uint32_t>(call.wParam)) != 0) return 1;
  return input.CallNextHook(prog.autofire.llKeyboardHook, call);
}

int SubscribeKeyboardHook(AutomationContext& prog, LlKeyboardSubscriber subscriber) {
  auto& list = prog.autofire.llKeyboardSubscribers;
  if (prog.autofire.llKeyboardHook != 0) {
    for (auto s : list)
      if (s == subscriber) return 0;
    list.push_back(subscriber);
    return 1;
  }
  list.push_back(subscriber);
  AutomationContext* p = &prog;
  prog.autofire.llKeyboardHook = prog.platform.input->SetHook(
      plat::kWhKeyboardLL, [p](const plat::HookCall& c) { return LowLevelKeyHook(*p, c); });
  return 1;
}

void ReleaseKeyboardHook(AutomationContext& prog) {
  if (prog.autofire.llKeyboardHook != 0) prog.platform.input->Unhook(prog.autofire.llKeyboardHook);
  prog.autofire.llKeyboardHook = 0;
  prog.autofire.llKeyboardSubscribers.clear();
}
