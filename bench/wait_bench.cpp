// How closely the pumping wait and the precise delay keep their due time, beside a
// plain Sleep-based wait measured in the same run.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "automation/waits.h"
#include "frame/entry.h"
#include "app/program.h"
#include "platform/win32/win32_world.h"

namespace {

struct Stats {
  double median, p99;
};

Stats Summarise(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))]; };
  return {at(0.5), at(0.99)};
}

template <typename F>
Stats Measure(plat::System& sys, int dueMs, int runs, F&& wait) {
  std::vector<double> err;
  err.reserve(runs);
  for (int i = 0; i < runs; ++i) {
    int64_t t0 = sys.NowMicros();
    wait();
    int64_t dt = sys.NowMicros() - t0;
    err.push_back(std::abs(double(dt) / 1000.0 - dueMs));
  }
  return Summarise(err);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 300;
  win32::World world;
  Program prog(world.platform);
  InitModuleGlobals(prog);
  plat::System& sys = prog.sys;
  std::printf("%-22s %8s %10s %10s %10s %10s %7s\n", "wait", "runs", "median ms", "p99 ms", "Sleep med", "Sleep p99",
              "ratio");
  auto row = [&](const char* name, int dueMs, int n, Stats s) {
    Stats base = Measure(sys, dueMs, n, [&] { sys.Sleep(dueMs); });
    std::printf("%-22s %8d %10.3f %10.3f %10.3f %10.3f %7.2f\n", name, n, s.median, s.p99, base.median, base.p99,
                base.p99 > 0 ? s.p99 / base.p99 : 0.0);
  };
  for (int ms : {1, 3, 10, 100}) {
    int n = ms == 100 ? std::max(20, runs / 10) : runs;
    char name[32];
    std::snprintf(name, sizeof name, "PumpingWait %d ms", ms);
    row(name, ms, n, Measure(sys, ms, n, [&] { PumpingWait(prog, ms); }));
  }
  row("PreciseDelay 3 ms", 3, runs, Measure(sys, 3, runs, [&] { PreciseDelay(prog, 3); }));
  std::printf("targets under Wine: PumpingWait p99 <= 1 ms, PreciseDelay p99 <= 0.5 ms\n");
  return 0;
}
