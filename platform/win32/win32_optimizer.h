#pragma once
// The maker's optimisation library through LoadLibrary and its exports, which use the
// Windows calling convention.
#include "platform/win32/win32_api.h"

#include "platform/optimizer.h"

namespace win32 {

class Optimizer : public plat::Optimizer {
 public:
  Optimizer() = default;
  Optimizer(const Optimizer&) = delete;
  Optimizer& operator=(const Optimizer&) = delete;

  bool Load(const std::string& fullPath) override;
  bool HasExport(const std::string& name) override;
  void GetFile(const std::string& programFolder) override;
  std::string StartOptimize() override;
  std::string RenewOptimize() override;

 private:
  FARPROC Export(const char* name) const;
  HMODULE lib_ = nullptr;  // stays loaded for the process: the speed mode lives in it
};

}  // namespace win32
