// Saving many schemes in a row into one file: key by key through the profile functions
// (each write rewrites the whole file) and the scheme writer's way (the new text made in
// memory, written once to a copy and put in place), beside plain whole-file writes of the
// same sizes measured in the same run.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "platform/profile_text.h"
#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_world.h"

namespace {

// The keys of one scheme as the writer puts them: 48 scalar keys and a few list rows.
std::vector<std::pair<std::string, std::string>> SchemeKeys() {
  std::vector<std::pair<std::string, std::string>> keys;
  for (int i = 0; i < 48; ++i) keys.push_back({std::string("key").append(std::to_string(i)), std::string("F").append(std::to_string(i % 12 + 1))});
  return keys;
}

}  // namespace

int main(int argc, char** argv) {
  const int schemes = argc > 1 ? std::atoi(argv[1]) : 80;
  win32::World world;
  plat::System& sys = world.sys;
  wchar_t tmp[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  const std::string folder = win32::Gbk(tmp) + "zelqa-save-bench";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string a = folder + "\\keys.ini", b = folder + "\\once.ini", c = folder + "\\plain.ini";
  for (const std::string& f : {a, b, c}) sys.DeleteFile(f);
  const auto keys = SchemeKeys();
  const std::string rows = "s0|s1|s2|s3|s4|s5|s6|s7|s8|s9|s10|s11|s12|s13|s14";

  double keyByKey = 0, once = 0, plain = 0;
  for (int n = 0; n < schemes; ++n) {
    const std::string name = std::string("S").append(std::to_string(n));
    double t0 = NowMs();
    for (const auto& [k, v] : keys) sys.ProfileSet(a, name, k, v);
    sys.ProfileDelete(a, name + "-hzset", "");
    for (int r = 1; r <= 5; ++r) sys.ProfileSet(a, name + "-hzset", std::to_string(r), rows);
    keyByKey += NowMs() - t0;

    t0 = NowMs();
    std::string old;
    sys.ReadWholeFile(b, old);
    plat::profile::Editor edit(old);
    for (const auto& [k, v] : keys) edit.Set(name, k, v);
    edit.DeleteSections(name + "-hzset");
    for (int r = 1; r <= 5; ++r) edit.Set(name + "-hzset", std::to_string(r), rows);
    const std::string text = edit.Text();
    std::string back;
    sys.WriteWholeFile(b + ".saving", text);
    sys.ReadWholeFile(b + ".saving", back);
    sys.ProfileSections(b + ".saving");
    sys.RenameOver(b + ".saving", b);
    once += NowMs() - t0;

    t0 = NowMs();
    sys.WriteWholeFile(c, text);
    plain += NowMs() - t0;
  }
  std::printf("%-28s %8s %12s %12s %8s\n", "saves in a row", "schemes", "ms", "plain ms", "ratio");
  std::printf("%-28s %8d %12.1f %12.1f %8.1f\n", "key by key (profile writes)", schemes, keyByKey, plain,
              plain > 0 ? keyByKey / plain : 0.0);
  std::printf("%-28s %8d %12.1f %12.1f %8.1f\n", "in memory, written once", schemes, once, plain,
              plain > 0 ? once / plain : 0.0);
  for (const std::string& f : {a, b, c}) sys.DeleteFile(f);
  RemoveDirectoryA(folder.c_str());
  return 0;
}
