#pragma once
// MD5 (RFC 1321) of a byte array as 32 upper-case hex digits.
#include <cstdint>
#include <string>

class Md5Digest {
 public:
  void Destroy() {}
  Md5Digest Copy() const { return Md5Digest(); }

  // "" when the input holds 2^28 bytes or more (its bit length must fit in 31 bits).
  std::string HexDigest(const std::string& bytes);

  static int32_t HighWord(int32_t w) { return w >> 16; }
  static uint32_t LowWord(uint32_t w) { return w & 0xFFFFu; }
  static uint32_t AddUnsigned(uint32_t x, uint32_t y);
  static uint32_t RotateLeft(uint32_t w, int n) { return (w << n) | (w >> (32 - n)); }
  static std::string WordToHex(uint32_t w);
  static std::string ByteToHex(int v);
  static uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
  static uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
  static uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
  static uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }
  static void FF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t);
  static void GG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t);
  static void HH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t);
  static void II(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t);
  // The 64 steps over one block of sixteen words; a..d are the working words.
  static void Transform(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, const uint32_t x[16]);
};

// MD5 of bytes as 32 upper-case hex digits, by a short-lived Md5Digest.
std::string Md5Hex(const std::string& bytes);
