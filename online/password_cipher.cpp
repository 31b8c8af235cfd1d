#include "online/password_cipher.h"

#include <cstdint>

#include "online/online_context.h"
#include "online/md5.h"

namespace {

// A keystream whose counters run one above the array positions; each J step adds one
// more than the textbook cipher would. Stored values depend on exactly this.
class Keystream {
 public:
  explicit Keystream(const std::string& key) {
    const size_t L = key.size();
    for (int k = 0; k < 256; ++k) {
      S_[k] = uint8_t(k);
      K_[k] = L ? uint8_t(key[size_t(k) % L]) : 0;
    }
    int J = 0;
    for (int i = 0; i < 256; ++i) {
      J = ((J + S_[i] + K_[i]) % 256) + 1;
      std::swap(S_[i], S_[J - 1]);
    }
  }
  uint8_t Next(uint8_t data) {
    I_ = ((I_ + 1) % 256) + 1;
    J_ = ((J_ + S_[I_ - 1]) % 256) + 1;
    std::swap(S_[I_ - 1], S_[J_ - 1]);
    return data ^ S_[(S_[I_ - 1] + S_[J_ - 1]) % 256];
  }

 private:
  uint8_t S_[256];
  uint8_t K_[256];
  int I_ = 0, J_ = 0;
};

std::string HexPairsWithCommas(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) out += Md5Digest::ByteToHex(b) + ",";
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of a text of hex pairs with commas anywhere; false when it holds anything else.
bool StrictPairs(const std::string& stored, std::string& bytes) {
  std::string digits;
  for (char c : stored)
    if (c != ',') digits += c;
  if (digits.size() % 2) return false;
  bytes.clear();
  for (size_t i = 0; i < digits.size(); i += 2) {
    int hi = HexValue(digits[i]), lo = HexValue(digits[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes += char(hi * 16 + lo);
  }
  return true;
}

}  // namespace

std::string HexToDecimalText(const std::string& hex) {
  // Characters that are no hex digit count as the digit 0.
  uint64_t v = 0;
  for (char c : hex) v = v * 16 + uint64_t(HexValue(c) < 0 ? 0 : HexValue(c));
  return std::to_string(v);
}

std::string EncryptStoredPassword(const std::string& password, const std::string& key) {
  Keystream ks(key);
  std::string out;
  for (unsigned char b : password.substr(0, password.find('\0'))) out += char(ks.Next(b));
  return HexPairsWithCommas(out);
}

std::string DecryptStoredPassword(const std::string& stored, const std::string& key) {
  std::string digits;
  for (char c : stored)
    if (c != ',') digits += c;
  Keystream ks(key);
  std::string out;
  for (size_t i = 0; i < digits.size(); i += 2) {
    int v = std::stoi(HexToDecimalText(digits.substr(i, 2)));
    out += char(ks.Next(uint8_t(v & 0xFF)));
  }
  return out.substr(0, out.find('\0'));
}

std::string ProtectStoredPassword(OnlineContext& prog, const std::string& password) {
  std::string plain = password.substr(0, password.find('\0'));
  if (plain.empty() || !prog.platform.crypt) return "";
  std::string blob;
  if (!prog.platform.crypt->ProtectData(plain, blob)) return "";
  return HexPairsWithCommas(blob);
}

StoredPassword ReadStoredPassword(OnlineContext& prog, const std::string& stored) {
  StoredPassword result;
  std::string blob, plain;
  if (prog.platform.crypt && StrictPairs(stored, blob) && !blob.empty() &&
      prog.platform.crypt->UnprotectData(blob, plain)) {
    result.password = plain.substr(0, plain.find('\0'));
    return result;
  }
  result.password = DecryptStoredPassword(stored, prog.settings.passwordKey);
  result.oldForm = !result.password.empty();
  return result;
}
