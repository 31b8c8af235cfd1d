// What the machine itself is, beside this program's own build, and what its registry says.
#include "platform/win32/win32_system.h"

#include "platform/win32/win32_api.h"

#include <vector>

#include "platform/win32/win32_gbk.h"

namespace win32 {

bool System::NativeSystemIs64Bit() {
  SYSTEM_INFO si{};
  GetNativeSystemInfo(&si);
  switch (si.wProcessorArchitecture) {
    case PROCESSOR_ARCHITECTURE_AMD64:
    case PROCESSOR_ARCHITECTURE_ARM64:
    case PROCESSOR_ARCHITECTURE_IA64:
      return true;
    default:
      break;
  }
  // A 32-bit build on a 64-bit system runs under WOW64.
  BOOL wow = FALSE;
  return IsWow64Process(GetCurrentProcess(), &wow) && wow;
}

std::string System::UserRegistryText(const std::string& key, const std::string& value) {
  DWORD bytes = 0;
  const std::wstring k = Wide(key), v = Wide(value);
  // Text values only; one that names variables comes back with them expanded.
  const DWORD flags = RRF_RT_REG_SZ;
  if (RegGetValueW(HKEY_CURRENT_USER, k.c_str(), v.c_str(), flags, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
    return "";
  std::vector<wchar_t> buf(bytes / sizeof(wchar_t) + 1, L'\0');
  DWORD size = DWORD(buf.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, k.c_str(), v.c_str(), flags, nullptr, buf.data(), &size) != ERROR_SUCCESS)
    return "";
  return Gbk(buf.data());
}

}  // namespace win32
