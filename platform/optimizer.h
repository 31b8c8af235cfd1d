#pragma once
// The maker's optional optimisation library (the speed mode). Loaded by its full path
// only, never from the search path; absent on most machines.
#include <string>

namespace plat {

class Optimizer {
 public:
  virtual ~Optimizer() = default;
  // Loads the library from this full path once; true while it is loaded.
  virtual bool Load(const std::string& fullPath) = 0;
  // Whether the loaded library has this export ("getfile", "startoptimize", "renewoptimize").
  virtual bool HasExport(const std::string& name) = 0;
  // The calls; the status texts are the library's, "" for a null result.
  virtual void GetFile(const std::string& programFolder) = 0;
  virtual std::string StartOptimize() = 0;
  virtual std::string RenewOptimize() = 0;
};

}  // namespace plat
