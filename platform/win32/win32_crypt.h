#pragma once
// The user's data protection (CryptProtectData, current user, no prompt).
#include "platform/crypt.h"

namespace win32 {

class Crypt : public plat::Crypt {
 public:
  bool ProtectData(const std::string& plain, std::string& blob) override;
  bool UnprotectData(const std::string& blob, std::string& plain) override;
};

}  // namespace win32
