#pragma once
// The user's data protection (CryptProtectData for the current user).
#include <string>

namespace plat {

class Crypt {
 public:
  virtual ~Crypt() = default;

  // Protects bytes so that only the current user on this machine can read them back.
  virtual bool ProtectData(const std::string& plain, std::string& blob) = 0;
  // False when the blob is not one of this user's protected values (or was altered).
  virtual bool UnprotectData(const std::string& blob, std::string& plain) = 0;
};

}  // namespace plat
