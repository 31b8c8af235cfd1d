#pragma once
// The benchmarks' clock: milliseconds of the performance counter.
#include "platform/win32/win32_api.h"

inline double NowMs() {
  static const LARGE_INTEGER f = [] {
    LARGE_INTEGER x;
    QueryPerformanceFrequency(&x);
    return x;
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return double(c.QuadPart) * 1000.0 / double(f.QuadPart);
}
