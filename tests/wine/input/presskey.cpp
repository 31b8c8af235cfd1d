// A separate process that presses keys through SendInput, as a user at the keyboard
// would: zelqa_presskey VK [VK...] [--stamp PATH] [--hold MS] [--count N] [--gap MS].
// With --stamp it appends the performance-counter time (ms) of each key-down injection.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  std::vector<WORD> keys;
  std::string stamp;
  int hold = 0, count = 1, gap = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--stamp" && i + 1 < argc) stamp = argv[++i];
    else if (a == "--hold" && i + 1 < argc) hold = atoi(argv[++i]);
    else if (a == "--count" && i + 1 < argc) count = atoi(argv[++i]);
    else if (a == "--gap" && i + 1 < argc) gap = atoi(argv[++i]);
    else keys.push_back(WORD(strtoul(argv[i], nullptr, 0)));
  }
  LARGE_INTEGER freq;
  QueryPerformanceFrequency(&freq);
  FILE* out = stamp.empty() ? nullptr : fopen(stamp.c_str(), "ab");
  for (int n = 0; n < count; ++n) {
    for (WORD vk : keys) {
      INPUT in[1] = {};
      in[0].type = INPUT_KEYBOARD;
      in[0].ki.wVk = vk;
      in[0].ki.wScan = WORD(MapVirtualKeyA(vk, 0));
      LARGE_INTEGER t;
      QueryPerformanceCounter(&t);
      SendInput(1, in, sizeof(INPUT));
      if (out) {
        fprintf(out, "%.3f\n", double(t.QuadPart) * 1000.0 / double(freq.QuadPart));
        fflush(out);
      }
      if (hold) Sleep(DWORD(hold));
      in[0].ki.dwFlags = KEYEVENTF_KEYUP;
      SendInput(1, in, sizeof(INPUT));
    }
    if (gap) Sleep(DWORD(gap));
  }
  if (out) fclose(out);
  return 0;
}
