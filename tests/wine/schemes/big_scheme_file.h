#pragma once
// A scheme file of about `bytes` bytes that a download takes (INI text whose encoded form
// stays within the default reply bound): many schemes of usual size, or one scheme with
// very long lists beside a small one. Scheme n is named "S<n>" and its auto-fire interval
// time0 is n % 90 + 10.
#include <string>

inline std::string BigSchemeFile(bool manySchemes, size_t bytes) {
  std::string text;
  const std::string note(200, 'n');
  const std::string suit = "SuitName|F1键|" + note + "|第1排第1格|无|无|无|无|无|无|无|无|无|无|无";
  const std::string fashion = "SetName|F2键|" + note + "|第3排第1格|无|无|无|无|无|无|无|无";
  for (int n = 0; text.size() < bytes || n < 2; ++n) {
    const std::string name = std::string("S").append(std::to_string(n));
    auto header = [&](const char* suffix) { text.append("[").append(name).append(suffix).append("]\r\n"); };
    header("");
    text += "set6=1\r\nset7=1\r\nkeyset6=0\r\nhhset1=1\r\n";
    for (int i = 1; i <= 10; ++i) text += "tuoz" + std::to_string(i) + "=1\r\n";
    text += "key5=F3键\r\nkey6=J键\r\nkey7=F9键\r\nkeyh1=I键\r\nkey8=F8键\r\nkey1=F5键\r\nkey2=F6键\r\nkey3=F7键\r\n";
    for (int i = 0; i <= 9; ++i) text += "hh" + std::to_string(i) + "=小键盘" + std::to_string(i) + "键\r\n";
    text += "time1=300\r\ntime3=300\r\ntime0=" + std::to_string(n % 90 + 10) + "\r\n";
    // A row of each list takes about 490 bytes.
    const int rows = manySchemes || n > 0 ? 20 : int(bytes / 490);
    header("-hzset");
    for (int r = 1; r <= rows; ++r) text += std::to_string(r) + "=" + suit + "\r\n";
    header("-lfset");
    for (int r = 1; r <= rows; ++r) text += std::to_string(r) + "=A键|65|1\r\n";
    header("-szset");
    for (int r = 1; r <= rows; ++r) text += std::to_string(r) + "=" + fashion + "\r\n";
  }
  return text;
}
