// Profile-file rules the settings and scheme files rely on, checked against whichever
// backend this build has: the simulated one natively, the real profile functions under Wine.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/contract/contract_env.h"

namespace {

enum class Op { Get, Set, DeleteKey, DeleteSection, Sections };

struct Step {
  Op op;
  std::string section, key, value;  // value: the default for Get
  std::string expect;               // Get: the text read; Sections: names joined by ","
};

struct Case {
  const char* name;
  std::optional<std::string> initial;  // file bytes before; nullopt = no file
  std::vector<Step> steps;
  std::optional<std::string> final;  // file bytes after, where every backend agrees
};

const std::string kBig(15000, 'x');

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"missing file reads empty", std::nullopt, {{Op::Get, "useset", "login", "", ""}}, std::nullopt},
      {"new file gets header and key",
       std::nullopt,
       {{Op::Set, "useset", "login", "0", ""}, {Op::Set, "useset", "name", "a@b", ""}},
       "[useset]\r\nlogin=0\r\nname=a@b\r\n"},
      {"new section goes at the end, new key after its section's last line",
       "[useset]\r\nlogin=0\r\n[other]\r\nk=v\r\n",
       {{Op::Set, "other2", "x", "1", ""}, {Op::Set, "useset", "z", "1", ""}},
       "[useset]\r\nlogin=0\r\nz=1\r\n[other]\r\nk=v\r\n[other2]\r\nx=1\r\n"},
      {"existing key replaced where it stands, names match in any case",
       "[useset]\r\nlogin=0\r\nname=x\r\n",
       {{Op::Set, "USESET", "LOGIN", "1", ""}, {Op::Get, "UseSet", "Login", "", "1"}},
       "[useset]\r\nlogin=1\r\nname=x\r\n"},
      {"blanks around names and values are dropped",
       "[ useset ]\r\n  login =  0  \r\nsp= \r\n",
       {{Op::Get, "useset", "login", "", "0"}, {Op::Get, "useset", "sp", "d", ""}},
       std::nullopt},
      {"a value in quotes loses them",
       "[a]\r\nq=\"quoted\"\r\ns='one'\r\n",
       {{Op::Get, "a", "q", "", "quoted"}, {Op::Get, "a", "s", "", "one"}},
       std::nullopt},
      {"missing key gives the default without its trailing blanks",
       "[a]\r\nk=1\r\n",
       {{Op::Get, "a", "none", "  de  ", "  de"}, {Op::Get, "b", "k", "x", "x"}},
       std::nullopt},
      {"value bytes kept exactly (GBK)",
       std::nullopt,
       {{Op::Set, "a", "k", "\xb9\xfa\xb7\xfe|F1\xbc\xfc", ""}, {Op::Get, "a", "k", "", "\xb9\xfa\xb7\xfe|F1\xbc\xfc"}},
       "[a]\r\nk=\xb9\xfa\xb7\xfe|F1\xbc\xfc\r\n"},
      {"reading stops at 10239 bytes",
       std::nullopt,
       {{Op::Set, "a", "big", kBig, ""}, {Op::Get, "a", "big", "", std::string(10239, 'x')}},
       std::nullopt},
      {"the first of two same-named sections is the one read",
       "[a]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n",
       {{Op::Get, "a", "k", "", "1"}},
       std::nullopt},
      {"LF-only file is read and written",
       "[a]\nk=1",
       {{Op::Get, "a", "k", "", "1"}, {Op::Set, "a", "m", "2", ""}},
       "[a]\r\nk=1\r\nm=2\r\n"},
      {"comment lines stay; a key goes after the section's last line",
       "; note\r\n[a]\r\nk=1\r\n; c2\r\n[b]\r\nx=1\r\n",
       {{Op::Set, "a", "m", "2", ""}},
       "; note\r\n[a]\r\nk=1\r\n; c2\r\nm=2\r\n[b]\r\nx=1\r\n"},
      {"delete a key, then the section",
       "[a]\r\nk=1\r\n[b]\r\nx=1\r\n",
       {{Op::DeleteKey, "a", "k", "", ""},
        {Op::Get, "a", "k", "gone", "gone"},
        {Op::DeleteSection, "b", "", "", ""},
        {Op::Sections, "", "", "", "a"}},
       "[a]\r\n"},
      {"section names in file order",
       "[one]\r\na=1\r\n[Two]\r\nb=2\r\n[three]\r\n",
       {{Op::Sections, "", "", "", "one,Two,three"}},
       std::nullopt},
  };
  return cases;
}

std::string Join(const std::vector<std::string>& v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i];
  return out;
}

TEST(ProfileContract, Table) {
  plat::System& sys = ContractSystem();
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::string file = ContractTempDir() + "\\t.ini";
    if (c.initial) {
      ASSERT_TRUE(sys.WriteWholeFile(file, *c.initial));
    }
    for (const Step& s : c.steps) {
      switch (s.op) {
        case Op::Get: EXPECT_EQ(sys.ProfileGet(file, s.section, s.key, s.value), s.expect) << s.key; break;
        case Op::Set: EXPECT_TRUE(sys.ProfileSet(file, s.section, s.key, s.value)); break;
        case Op::DeleteKey: sys.ProfileDelete(file, s.section, s.key); break;
        case Op::DeleteSection: sys.ProfileDelete(file, s.section, ""); break;
        case Op::Sections: EXPECT_EQ(Join(sys.ProfileSections(file)), s.expect); break;
      }
    }
    if (c.final) {
      std::string bytes;
      ASSERT_TRUE(sys.ReadWholeFile(file, bytes));
      EXPECT_EQ(bytes, *c.final);
    }
  }
}

}  // namespace
