// Listing and loading schemes of a 10 MB scheme file, as a drop-down and a load read it:
// through the profile functions (each call finds its key in the file on its own) and read
// and parsed once by the program's reader, beside a plain read of the same file measured
// in the same run. The file is written anew before each way, as a download leaves it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "platform/profile_text.h"
#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_world.h"
#include "tests/wine/schemes/big_scheme_file.h"

namespace {

constexpr const char* kScalarKeys[] = {"set7", "keyset6", "hhset1", "key5", "lfkey1", "key6", "key1", "key2",
                                       "keyh1", "key7", "key8", "key3", "tuoz1", "tuoz2", "tuoz3", "tuoz4",
                                       "tuoz5", "tuoz6", "tuoz7", "tuoz8", "tuoz9", "tuoz10", "time3", "time0",
                                       "time1", "hh1", "hh2", "hh3", "hh4", "hh5", "hh6", "hh7", "hh8", "hh9", "hh0"};
constexpr const char* kLists[] = {"-hzset", "-lfset", "-szset"};

// The row keys "1" … "rows" of a list.
std::vector<std::string> RowKeys(int rows) {
  std::vector<std::string> keys;
  for (int r = 1; r <= rows; ++r) keys.push_back(std::to_string(r));
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  const size_t kb = argc > 1 ? size_t(std::atoi(argv[1])) : 10240;
  // Rows of each list that a load reads here (a long list through the profile functions
  // takes minutes).
  const int maxRows = argc > 2 ? std::atoi(argv[2]) : 3000;
  win32::World world;
  plat::System& sys = world.sys;
  wchar_t tmp[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  const std::string folder = win32::Gbk(tmp) + "zelqa-load-bench";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string file = folder + "\\big.ini";
  std::printf("%-36s %9s %12s %12s %8s\n", "10 MB scheme file", "MB", "ms", "plain ms", "ratio");
  for (bool many : {true, false}) {
    const std::string text = BigSchemeFile(many, kb * 1024);
    const int rows = std::min(many ? 20 : int(kb * 1024 / 490), maxRows);
    const std::vector<std::string> keys = RowKeys(rows);
    double t0 = 0, plain = 0, listed = 0, listedOnce = 0, loaded = 0, loadedOnce = 0;
    size_t check = 0;

    sys.WriteWholeFile(file, text);
    t0 = NowMs();
    std::string bytes;
    sys.ReadWholeFile(file, bytes);
    plain = NowMs() - t0;

    sys.WriteWholeFile(file, text);
    t0 = NowMs();
    check += sys.ProfileSections(file).size();
    listed = NowMs() - t0;
    t0 = NowMs();
    for (const char* k : kScalarKeys) check += sys.ProfileGet(file, "S0", k, "").size();
    for (const char* l : kLists)
      for (const std::string& k : keys) check += sys.ProfileGet(file, std::string("S0") + l, k, "").size();
    loaded = NowMs() - t0;

    sys.WriteWholeFile(file, text);
    t0 = NowMs();
    sys.ReadWholeFile(file, bytes);
    check += plat::profile::Reader(bytes).Sections().size();
    listedOnce = NowMs() - t0;
    t0 = NowMs();
    sys.ReadWholeFile(file, bytes);
    const plat::profile::Reader reader(bytes);
    for (const char* k : kScalarKeys) check += reader.Get("S0", k, "").size();
    for (const char* l : kLists)
      for (const std::string& k : keys) check += reader.Get(std::string("S0") + l, k, "").size();
    loadedOnce = NowMs() - t0;

    const double mb = double(text.size()) / (1 << 20);
    const char* shape = many ? "many schemes" : "one scheme, long lists";
    auto row = [&](const char* what, double ms) {
      std::printf("%-36s %9.1f %12.1f %12.1f %8.1f\n", (std::string(shape) + ": " + what).c_str(), mb, ms, plain,
                  plain > 0 ? ms / plain : 0.0);
    };
    row("list, profile functions", listed);
    row("list, read once", listedOnce);
    row(("load " + std::to_string(rows) + " rows, profile functions").c_str(), loaded);
    row(("load " + std::to_string(rows) + " rows, read once").c_str(), loadedOnce);
    if (check == 0) std::printf("nothing read\n");
  }
  sys.DeleteFile(file);
  RemoveDirectoryA(folder.c_str());
  return 0;
}
