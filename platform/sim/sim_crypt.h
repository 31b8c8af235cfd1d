#pragma once
// A stand-in for the user's data protection: values are sealed under a secret of the
// simulated user and checked on the way back, so another user's or an altered value
// does not open. Not a cipher for real secrets.
#include <cstdint>
#include <string>

#include "platform/crypt.h"

namespace sim {

class Crypt : public plat::Crypt {
 public:
  bool ProtectData(const std::string& plain, std::string& blob) override;
  bool UnprotectData(const std::string& blob, std::string& plain) override;

  // --- for tests ---
  std::string userSecret = "simulated user";
  bool available = true;

 private:
  uint64_t counter_ = 0;
};

}  // namespace sim
