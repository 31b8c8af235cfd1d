#include "online/md5.h"

uint32_t Md5Digest::AddUnsigned(uint32_t x, uint32_t y) {
  uint32_t low = LowWord(x) + LowWord(y);
  uint32_t high = (x >> 16) + (y >> 16) + (low >> 16);
  return (high << 16) | LowWord(low);
}

std::string Md5Digest::ByteToHex(int v) {
  static const char kDigits[] = "0123456789ABCDEF";
  // Only the low eight bits have digits.
  unsigned b = unsigned(v) & 0xFFu;
  return std::string{kDigits[b >> 4], kDigits[b & 15]};
}

std::string Md5Digest::WordToHex(uint32_t w) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += ByteToHex(int((w >> (8 * i)) & 0xFF));
  return out;
}

void Md5Digest::FF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  a = AddUnsigned(b, RotateLeft(AddUnsigned(AddUnsigned(a, F(b, c, d)), AddUnsigned(x, t)), s));
}
void Md5Digest::GG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  a = AddUnsigned(b, RotateLeft(AddUnsigned(AddUnsigned(a, G(b, c, d)), AddUnsigned(x, t)), s));
}
void Md5Digest::HH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  a = AddUnsigned(b, RotateLeft(AddUnsigned(AddUnsigned(a, H(b, c, d)), AddUnsigned(x, t)), s));
}
void Md5Digest::II(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
  a = AddUnsigned(b, RotateLeft(AddUnsigned(AddUnsigned(a, I(b, c, d)), AddUnsigned(x, t)), s));
}

void Md5Digest::Transform(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, const uint32_t x[16]) {
  FF(a, b, c, d, x[0], 7, 0xD76AA478);
  FF(d, a, b, c, x[1], 12, 0xE8C7B756);
  FF(c, d, a, b, x[2], 17, 0x242070DB);
  FF(b, c, d, a, x[3], 22, 0xC1BDCEEE);
  FF(a, b, c, d, x[4], 7, 0xF57C0FAF);
  FF(d, a, b, c, x[5], 12, 0x4787C62A);
  FF(c, d, a, b, x[6], 17, 0xA8304613);
  FF(b, c, d, a, x[7], 22, 0xFD469501);
  FF(a, b, c, d, x[8], 7, 0x698098D8);
  FF(d, a, b, c, x[9], 12, 0x8B44F7AF);
  FF(c, d, a, b, x[10], 17, 0xFFFF5BB1);
  FF(b, c, d, a, x[11], 22, 0x895CD7BE);
  FF(a, b, c, d, x[12], 7, 0x6B901122);
  FF(d, a, b, c, x[13], 12, 0xFD987193);
  FF(c, d, a, b, x[14], 17, 0xA679438E);
  FF(b, c, d, a, x[15], 22, 0x49B40821);

  GG(a, b, c, d, x[1], 5, 0xF61E2562);
  GG(d, a, b, c, x[6], 9, 0xC040B340);
  GG(c, d, a, b, x[11], 14, 0x265E5A51);
  GG(b, c, d, a, x[0], 20, 0xE9B6C7AA);
  GG(a, b, c, d, x[5], 5, 0xD62F105D);
  GG(d, a, b, c, x[10], 9, 0x02441453);
  GG(c, d, a, b, x[15], 14, 0xD8A1E681);
  GG(b, c, d, a, x[4], 20, 0xE7D3FBC8);
  GG(a, b, c, d, x[9], 5, 0x21E1CDE6);
  GG(d, a, b, c, x[14], 9, 0xC33707D6);
  GG(c, d, a, b, x[3], 14, 0xF4D50D87);
  GG(b, c, d, a, x[8], 20, 0x455A14ED);
  GG(a, b, c, d, x[13], 5, 0xA9E3E905);
  GG(d, a, b, c, x[2], 9, 0xFCEFA3F8);
  GG(c, d, a, b, x[7], 14, 0x676F02D9);
  GG(b, c, d, a, x[12], 20, 0x8D2A4C8A);

  HH(a, b, c, d, x[5], 4, 0xFFFA3942);
  HH(d, a, b, c, x[8], 11, 0x8771F681);
  HH(c, d, a, b, x[11], 16, 0x6D9D6122);
  HH(b, c, d, a, x[14], 23, 0xFDE5380C);
  HH(a, b, c, d, x[1], 4, 0xA4BEEA44);
  HH(d, a, b, c, x[4], 11, 0x4BDECFA9);
  HH(c, d, a, b, x[7], 16, 0xF6BB4B60);
  HH(b, c, d, a, x[10], 23, 0xBEBFBC70);
  HH(a, b, c, d, x[13], 4, 0x289B7EC6);
  HH(d, a, b, c, x[0], 11, 0xEAA127FA);
  HH(c, d, a, b, x[3], 16, 0xD4EF3085);
  HH(b, c, d, a, x[6], 23, 0x04881D05);
  HH(a, b, c, d, x[9], 4, 0xD9D4D039);
  HH(d, a, b, c, x[12], 11, 0xE6DB99E5);
  HH(c, d, a, b, x[15], 16, 0x1FA27CF8);
  HH(b, c, d, a, x[2], 23, 0xC4AC5665);

  II(a, b, c, d, x[0], 6, 0xF4292244);
  II(d, a, b, c, x[7], 10, 0x432AFF97);
  II(c, d, a, b, x[14], 15, 0xAB9423A7);
  II(b, c, d, a, x[5], 21, 0xFC93A039);
  II(a, b, c, d, x[12], 6, 0x655B59C3);
  II(d, a, b, c, x[3], 10, 0x8F0CCC92);
  II(c, d, a, b, x[10], 15, 0xFFEFF47D);
  II(b, c, d, a, x[1], 21, 0x85845DD1);
  II(a, b, c, d, x[8], 6, 0x6FA87E4F);
  II(d, a, b, c, x[15], 10, 0xFE2CE6E0);
  II(c, d, a, b, x[6], 15, 0xA3014314);
  II(b, c, d, a, x[13], 21, 0x4E0811A1);
  II(a, b, c, d, x[4], 6, 0xF7537E82);
  II(d, a, b, c, x[11], 10, 0xBD3AF235);
  II(c, d, a, b, x[2], 15, 0x2AD7D2BB);
  II(b, c, d, a, x[9], 21, 0xEB86D391);
}

std::string Md5Digest::HexDigest(const std::string& bytes) {
  const uint64_t n = bytes.size();
  if (n >= (uint64_t(1) << 28)) return "";
  uint32_t A = 0x67452301, B = 0xEFCDAB89, C = 0x98BADCFE, D = 0x10325476;

  // The tail: the last partial block, the 0x80 byte, zeros to 56 mod 64, the bit length.
  const size_t whole = size_t(n / 64) * 64;
  std::string tail = bytes.substr(whole);
  tail += char(0x80);
  while (tail.size() % 64 != 56) tail += '\0';
  uint32_t bits = uint32_t(n * 8);
  for (int i = 0; i < 4; ++i) tail += char((bits >> (8 * i)) & 0xFF);
  tail.append(4, '\0');

  auto block = [&](const unsigned char* p) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
      x[i] = uint32_t(p[4 * i]) | uint32_t(p[4 * i + 1]) << 8 | uint32_t(p[4 * i + 2]) << 16 |
             uint32_t(p[4 * i + 3]) << 24;
    uint32_t a = A, b = B, c = C, d = D;
    Transform(a, b, c, d, x);
    A = AddUnsigned(A, a);
    B = AddUnsigned(B, b);
    C = AddUnsigned(C, c);
    D = AddUnsigned(D, d);
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (size_t off = 0; off < whole; off += 64) block(data + off);
  const auto* t = reinterpret_cast<const unsigned char*>(tail.data());
  for (size_t off = 0; off < tail.size(); off += 64) block(t + off);
  return WordToHex(A) + WordToHex(B) + WordToHex(C) + WordToHex(D);
}

std::string Md5Hex(const std::string& bytes) {
  Md5Digest md5;
  std::string hex = md5.HexDigest(bytes);
  md5.Destroy();
  return hex;
}
