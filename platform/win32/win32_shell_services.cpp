#include "platform/win32/win32_shell_services.h"

#include "platform/win32/win32_api.h"
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_handles.h"

namespace win32 {

namespace {

// COM for the calling thread for the length of one call, when nobody set it up before.
class ComScope {
 public:
  ComScope() : hr_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(hr_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT hr_;
};

// One interface reference, released by its owner.
template <class T>
class Ref {
 public:
  Ref() = default;
  ~Ref() {
    if (p_) p_->Release();
  }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  void** out() { return reinterpret_cast<void**>(&p_); }

 private:
  T* p_ = nullptr;
};

}  // namespace

plat::ShortcutResult Shell::SaveShortcut(const plat::ShortcutSpec& spec) {
  ComScope com;
  Ref<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.out())) ||
      !link.get())
    return plat::ShortcutResult::NoLinkObject;
  if (FAILED(link->SetPath(Wide(spec.target).c_str()))) return plat::ShortcutResult::TargetRefused;
  link->SetWorkingDirectory(Wide(spec.workingDirectory).c_str());
  link->SetIconLocation(Wide(spec.iconPath).c_str(), spec.iconIndex);
  // A link holds normal, maximised or minimised; its readers take anything else as normal.
  const int show = spec.showCommand;
  link->SetShowCmd(show == SW_SHOWMAXIMIZED || show == SW_SHOWMINNOACTIVE ? show : SW_SHOWNORMAL);
  link->SetDescription(Wide(spec.description).c_str());
  link->SetArguments(Wide(spec.arguments).c_str());
  link->SetHotkey(spec.hotkey);
  Ref<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.out())) || !file.get())
    return plat::ShortcutResult::SaveFailed;
  // Written beside the old link first: the old one goes only when the new one is whole.
  const std::wstring target = Wide(spec.link);
  const std::wstring fresh = target + L".new";
  if (FAILED(file->Save(fresh.c_str(), TRUE))) {
    DeleteFileW(fresh.c_str());
    return plat::ShortcutResult::SaveFailed;
  }
  if (!MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(fresh.c_str());
    return plat::ShortcutResult::SaveFailed;
  }
  return plat::ShortcutResult::Saved;
}

bool Shell::OpenUrl(const std::string& url, std::string& failure) {
  const std::wstring address = Wide(url);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The caller tells the user why nothing opened: no dialog of the shell's own.
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = address.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (ShellExecuteExW(&info)) return true;
  failure = SystemErrorText(GetLastError());
  return false;
}

void Shell::ShowAbout(const std::string& title, const std::string& otherText, const std::string& iconFile) {
  HICON extracted = ExtractIconW(GetModuleHandleW(nullptr), Wide(iconFile).c_str(), 0);
  // 1 says the file is no program: there is no icon to show or to free.
  Icon icon(extracted == reinterpret_cast<HICON>(1) ? nullptr : extracted);
  ShellAboutW(nullptr, Wide(title).c_str(), Wide(otherText).c_str(), icon.get());
}

}  // namespace win32
