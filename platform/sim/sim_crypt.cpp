#include "platform/sim/sim_crypt.h"

namespace sim {

namespace {

const char kMagic[] = "SIMPROT1";

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

uint64_t Keyed(const std::string& secret, const std::string& data, uint64_t salt) {
  uint64_t h = Mix(salt);
  for (unsigned char c : secret) h = Mix(h ^ c);
  for (unsigned char c : data) h = Mix(h ^ (c + 0x100u));
  return h;
}

std::string Stream(const std::string& secret, uint64_t nonce, const std::string& in) {
  std::string out = in;
  for (size_t i = 0; i < out.size(); ++i) out[i] = char(out[i] ^ char(Keyed(secret, "", nonce * 1315423911u + i) & 0xFF));
  return out;
}

std::string Bytes8(uint64_t v) {
  std::string s;
  for (int i = 0; i < 8; ++i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}

uint64_t Read8(const std::string& s, size_t at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | (unsigned char)s[at + size_t(i)];
  return v;
}

}  // namespace

bool Crypt::ProtectData(const std::string& plain, std::string& blob) {
  if (!available) return false;
  uint64_t nonce = Mix(++counter_ ^ Keyed(userSecret, plain, 7));
  std::string sealed = Stream(userSecret, nonce, plain);
  std::string body = std::string(kMagic, 8) + Bytes8(nonce) + sealed;
  blob = body + Bytes8(Keyed(userSecret, body, 1));
  return true;
}

bool Crypt::UnprotectData(const std::string& blob, std::string& plain) {
  if (!available || blob.size() < 24 || blob.compare(0, 8, kMagic) != 0) return false;
  std::string body = blob.substr(0, blob.size() - 8);
  if (Read8(blob, blob.size() - 8) != Keyed(userSecret, body, 1)) return false;
  plain = Stream(userSecret, Read8(blob, 8), body.substr(16));
  return true;
}

}  // namespace sim
