#include "frame/frame_context.h"

#include "frame/links.h"
#include "frame/main_window.h"
#include "frame/tray_exit.h"

FrameContext::FrameContext(plat::Platform& p) : OnlineContext(p) {
  frameCalls.selectMenuPage = [this](int item) { SelectMenuPage(*this, item); };
  frameCalls.openAddress = [this](const std::string& address) { return OpenUrlWithExplorer(*this, address); };
  frameCalls.bindTrayItem = [this](int item, std::function<void(OnlineContext&)> handler) {
    BindTrayItem(*this, item, std::move(handler));
  };
}
