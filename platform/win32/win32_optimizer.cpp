#include "platform/win32/win32_optimizer.h"

#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_library.h"

namespace win32 {

namespace {
using GetFileFn = int(WINAPI*)(const char*);
using StatusFn = const char*(WINAPI*)();

template <class Fn>
Fn As(FARPROC p) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(p));
}
}  // namespace

bool Optimizer::Load(const std::string& fullPath) {
  if (!lib_) lib_ = LoadLibraryByFullPath(Wide(fullPath));
  return lib_ != nullptr;
}

FARPROC Optimizer::Export(const char* name) const { return lib_ ? GetProcAddress(lib_, name) : nullptr; }

bool Optimizer::HasExport(const std::string& name) { return Export(name.c_str()) != nullptr; }

void Optimizer::GetFile(const std::string& programFolder) {
  if (auto fn = As<GetFileFn>(Export("getfile"))) fn(programFolder.c_str());
}

std::string Optimizer::StartOptimize() {
  auto fn = As<StatusFn>(Export("startoptimize"));
  const char* text = fn ? fn() : nullptr;
  return text ? text : "";
}

std::string Optimizer::RenewOptimize() {
  auto fn = As<StatusFn>(Export("renewoptimize"));
  const char* text = fn ? fn() : nullptr;
  return text ? text : "";
}

}  // namespace win32
