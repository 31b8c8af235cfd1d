#include "platform/win32/win32_fatal.h"

#include "platform/win32/win32_api.h"

#include <cstdio>
#include <exception>
#include <new>

#include "platform/win32/win32_gbk.h"

namespace win32 {

namespace {
bool quiet = false;
}  // namespace

void SetFatalQuiet(bool on) { quiet = on; }

void FatalError(unsigned long code, const std::string& gbkText) {
  static LONG entered = 0;
  // A fault while the box is up (another thread, a message handled by the box) ends at once.
  if (InterlockedExchange(&entered, 1) != 0) ExitProcess(UINT(-1));
  wchar_t head[64] = {};
  _snwprintf(head, 63, L"错误码：%lu (0x%08lX)\r\n", code, code);
  std::wstring text = head + Wide(gbkText);
  if (quiet) {
    std::fprintf(stderr, "运行时出错! %lu %s\n", code, gbkText.c_str());
    std::fflush(stderr);
    ExitProcess(UINT(-1));
  }
  MessageBoxW(nullptr, text.c_str(), L"运行时出错!", MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
  ExitProcess(UINT(-1));
}

namespace {

void OnTerminate() {
  std::string what = "程序异常终止";
  unsigned long code = kFaultException;
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      code = kFaultAllocation;
      what = "内存不足";
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
  }
  FatalError(code, what);
}

LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* info) {
  DWORD code = info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 0;
  const char* what = "系统异常";
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: what = "内存访问违规"; break;
    case EXCEPTION_STACK_OVERFLOW: what = "堆栈溢出"; break;
    case EXCEPTION_INT_DIVIDE_BY_ZERO: what = "整数被零除"; break;
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: what = "数组越界"; break;
    default: break;
  }
  FatalError(code, what);
}

}  // namespace

void InstallFatalHandlers() {
  std::set_terminate(OnTerminate);
  SetUnhandledExceptionFilter(OnUnhandled);
}

}  // namespace win32
