// Keeps one core busy for a while: zelqa_busy MS. Stress tests start one per core and end
// them when done; the bound keeps a forgotten one from running for ever.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const DWORD ms = argc > 1 ? DWORD(strtoul(argv[1], nullptr, 10)) : 60000;
  const DWORD end = GetTickCount() + ms;
  volatile unsigned spin = 0;
  while (int(end - GetTickCount()) > 0)
    for (int i = 0; i < 100000; ++i) spin = spin + 1;
  return 0;
}
