// Profile-file rules the settings and scheme files rely on, checked against whichever
// backend this build has: the simulated one natively, the real profile functions under Wine.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/profile_text.h"
#include "tests/contract/contract_env.h"

namespace {

enum class Op { Get, Set, DeleteKey, DeleteSection, Sections, Write, Size };

struct Step {
  Op op;
  std::string section, key, value;  // value: the default for Get, the bytes for Write
  std::string expect;               // Get: the text read; Sections: names joined by ",";
                                    // Write: "1" written whole, "0" failed; Size: the file's bytes
};

struct Case {
  const char* name;
  std::optional<std::string> initial;  // file bytes before; nullopt = no file
  std::vector<Step> steps;
  std::optional<std::string> final;  // file bytes after, where every backend agrees
};

const std::string kBig(15000, 'x');
// More than a file may hold in this run (the size limit it runs under).
const std::string kOverLimit(size_t(kContractFileSizeLimit) + 100, 'y');
const std::string kLimit = std::to_string(kContractFileSizeLimit);
const std::string kLong(30000, 'z');  // three of them are more than a file may hold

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
      {"the first key of a name is the one read, a line without '=' too; a later section of that name is not searched",
       "[a]\r\nK\r\nk=1\r\nj=2\r\nJ=3\r\n[b]\r\nx=1\r\n[A]\r\nm=4\r\nj=5\r\n",
       {{Op::Get, "a", "k", "d", "d"}, {Op::Get, "A", "J", "", "2"}, {Op::Get, "a", "m", "d", "d"},
        {Op::Get, "b", "x", "", "1"}, {Op::Sections, "", "", "", "a,b,A"}},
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
      {"a lone CR, LF+CR and CR+CR+LF each end a line",
       "[a]\rk=1\n\rj=2\r\r\nm=3\r[b]\rx=4",
       {{Op::Get, "a", "k", "", "1"}, {Op::Get, "a", "j", "", "2"}, {Op::Get, "a", "m", "", "3"},
        {Op::Get, "b", "x", "", "4"}},
       std::nullopt},
      {"blanks around the section and key arguments are trimmed",
       "[a]\r\nk=1\r\n",
       {{Op::Get, " a\t", "\tk ", "", "1"}, {Op::Set, " a ", " k ", "2", ""}},
       "[a]\r\nk=2\r\n"},
      {"a new section and key are found again under their trimmed names",
       std::nullopt,
       {{Op::Set, " b ", " m ", "  v", ""}, {Op::Get, "b", "m", "", "v"}, {Op::Sections, "", "", "", "b"}},
       std::nullopt},
      {"the last ']' closes a header and what follows it is ignored",
       "[a]b]\r\nk=1\r\n  [ c ] x\r\nm=2\r\n",
       {{Op::Get, "a]b", "k", "", "1"}, {Op::Get, "a", "k", "d", "d"}, {Op::Get, "c", "m", "", "2"},
        {Op::Sections, "", "", "", "a]b,c"}},
       std::nullopt},
      {"an unterminated '[x' is no header: the lines after it stay in the section before",
       "[a]\r\nk=1\r\n[x\r\nm=2\r\n",
       {{Op::Get, "x", "m", "d", "d"}, {Op::Get, "a", "m", "", "2"}, {Op::Sections, "", "", "", "a"}},
       std::nullopt},
      // Wine's rule; Windows reads the keys under a "[]" header for the empty name instead.
      {"keys before the first header form the section with the empty name, which is not listed",
       "k=1\r\n[a]\r\nm=2\r\n",
       {{Op::Get, "", "k", "", "1"}, {Op::Get, "", "m", "d", "d"}, {Op::Sections, "", "", "", "a"}},
       std::nullopt},
      {"a NUL byte ends a value; the next line is still read",
       std::string("[a]\r\nk=ab\0cd\r\nj=2\r\n", 19),
       {{Op::Get, "a", "k", "", "ab"}, {Op::Get, "a", "j", "", "2"}},
       std::nullopt},
      {"Ctrl-Z is a blank, also the trailing one of an old file",
       "[a]\r\nk=v w\x1a\r\nj=2\x1a\x1a",
       {{Op::Get, "a", "k", "", "v w"}, {Op::Get, "a", "j", "", "2"}},
       std::nullopt},
      {"a key line without '=' reads the default, 'k=' reads empty",
       "[a]\r\nk\r\nj=\r\n",
       {{Op::Get, "a", "k", "d", "d"}, {Op::Get, "a", "j", "d", ""}},
       std::nullopt},
      {"the default loses trailing spaces only",
       "[a]\r\n",
       {{Op::Get, "a", "k", "x\t\t", "x\t\t"}, {Op::Get, "a", "k", " ", " "}},
       std::nullopt},
      // Wine rewrites the whole file; Windows changes only the line it writes and keeps
      // the other bytes as they are.
      {"a write brings the whole file into the system's form: CRLF, no blank lines, no blanks "
       "around names and values, none before the value written",
       "\r\n; c\r\n[ a ]\r\n\r\n  k  =  v  \r\n\r\n[b]\nx=1\n\n",
       {{Op::Set, "a", "m", " \t1", ""}},
       "; c\r\n[a]\r\nk=v\r\nm=1\r\n[b]\r\nx=1\r\n"},
      {"writing the value a key already has leaves the file alone",
       "[a]\n\nK=1\n",
       {{Op::Set, "a", "k", "1", ""}, {Op::Set, "A", "k", " 1", ""}},
       "[a]\n\nK=1\n"},
      {"deleting a missing key or section leaves the file alone",
       "[a]\n\nk=1\n\n[b]\n",
       {{Op::DeleteKey, "a", "none", "", ""},
        {Op::DeleteKey, "c", "k", "", ""},
        {Op::DeleteKey, " a", "k", "", ""},
        {Op::DeleteSection, "c", "", "", ""}},
       "[a]\n\nk=1\n\n[b]\n"},
      {"a key is deleted from a later section of the same name; a section delete takes the first",
       "[a]\r\nk=1\r\n[b]\r\nx=1\r\n[a]\r\nm=2\r\n",
       {{Op::DeleteKey, "a", "m", "", ""}, {Op::DeleteSection, "A", "", "", ""}},
       "[b]\r\nx=1\r\n[a]\r\n"},
      // The GBK code page: a lead byte takes the byte after it, whatever that is.
      {"a file cut inside a character reads '?' for its lead byte, and the next write keeps the '?'",
       "[a]\r\nk=ab\x81",
       {{Op::Get, "a", "k", "", "ab?"}, {Op::Set, "a", "j", "1", ""}},
       "[a]\r\nk=ab?\r\nj=1\r\n"},
      {"a lead byte takes a line end or a blank along: the pair reads as one '?'",
       "[a]\r\nk=a\x81\nj=2\r\nm=x\x81 y|z\x81|w\r\n",
       {{Op::Get, "a", "j", "d", "d"}, {Op::Get, "a", "k", "", "a?j=2"}, {Op::Get, "a", "m", "", "x?y|z\x81|w"}},
       std::nullopt},
      {"a header whose ']' is the second byte of a character is no header; a name's lone lead byte is dropped",
       "[ab\x81]\r\nk=1\r\n[c]\r\nj=2\r\n",
       {{Op::Sections, "", "", "", "c"},
        {Op::Get, "", "k", "", "1"},
        {Op::Get, "ab\x81", "k", "d", "d"},
        {Op::Get, "c\x81", "j", "", "2"},
        {Op::Set, "ab\x81", "m", "2", ""}},
       "[ab\x81]\r\nk=1\r\n[c]\r\nj=2\r\n[ab]\r\nm=2\r\n"},
      {"letter case is ignored in whole letters only, not in the second byte of a character",
       "[\x81" "A]\r\nk=1\r\n",
       {{Op::Get, "\x81" "a", "k", "d", "d"}, {Op::Get, "\x81" "A", "K", "", "1"}},
       std::nullopt},
      {"a section name is trimmed, then cut at its zero byte",
       std::string("[ a \0x]\r\nk=1\r\n", 14),
       {{Op::Sections, "", "", "", "a "}, {Op::Get, "a", "k", "d", "d"}, {Op::Set, "a", "m", "2", ""}},
       "[a ]\r\nk=1\r\n[a]\r\nm=2\r\n"},
      {"a nameless key goes after another only when nothing stands before its '='",
       std::string("[a]\r\n=1\r\n \0 =2\r\n=3\r\n", 20),
       {{Op::Set, "a", "m", "2", ""}},
       "[a]\r\n=1\r\n=2\r\nm=2\r\n"},
      {"a write the disk cannot take whole fails and leaves what fitted; the profile write says it worked",
       std::nullopt,
       {{Op::Write, "", "", kOverLimit, "0"},
        {Op::Size, "", "", "", kLimit},
        {Op::Write, "", "", "[a]\r\nk=1\r\n", "1"},
        {Op::Set, "a", "big1", kLong, ""},
        {Op::Set, "a", "big2", kLong, ""},
        {Op::Set, "a", "big3", kLong, ""},
        {Op::Size, "", "", "", kLimit}},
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
    // The program's reader of a whole file must find what the profile functions find.
    auto reader = [&] {
      std::string bytes;
      if (!sys.ReadWholeFile(file, bytes)) bytes.clear();
      return plat::profile::Reader(bytes);
    };
    for (const Step& s : c.steps) {
      switch (s.op) {
        case Op::Get:
          EXPECT_EQ(sys.ProfileGet(file, s.section, s.key, s.value), s.expect) << s.key;
          EXPECT_EQ(reader().Get(s.section, s.key, s.value), s.expect) << "reader: " << s.key;
          break;
        case Op::Set: EXPECT_TRUE(sys.ProfileSet(file, s.section, s.key, s.value)); break;
        case Op::DeleteKey: sys.ProfileDelete(file, s.section, s.key); break;
        case Op::DeleteSection: sys.ProfileDelete(file, s.section, ""); break;
        case Op::Sections:
          EXPECT_EQ(Join(sys.ProfileSections(file)), s.expect);
          EXPECT_EQ(Join(reader().Sections()), s.expect) << "reader";
          break;
        case Op::Write: EXPECT_EQ(sys.WriteWholeFile(file, s.value) ? "1" : "0", s.expect); break;
        case Op::Size: {
          std::string bytes;
          sys.ReadWholeFile(file, bytes);
          EXPECT_EQ(std::to_string(bytes.size()), s.expect);
          break;
        }
      }
    }
    if (c.final) {
      std::string bytes;
      ASSERT_TRUE(sys.ReadWholeFile(file, bytes));
      EXPECT_EQ(bytes, *c.final);
    }
  }
}

// The scheme writer makes a file's new text in memory: it must be what this backend's
// profile functions leave after the same writes one by one.
TEST(ProfileContract, ManyWritesMadeAtOnceLeaveWhatTheSystemLeaves) {
  plat::System& sys = ContractSystem();
  const std::vector<std::string> files = {
      "",
      "; c\r\n\r\n[ PK ]\r\n  time0 =  5  \r\n[PK-lfset]\nk=1\n\n[B]\r\nx=\xB7\xBD\r\n",
      "[PK]\r\ntime0=5\r\n[PK-lfset]\r\n1=A\r\n[B]\r\nx=1\r\n[pk-LFSET]\r\n1=B\r\n2=C\r\n[a]\r\nk=ab\x81",
  };
  struct W {
    bool remove;
    std::string section, key, value;
  };
  const std::vector<W> writes = {
      {false, "PK", "set6", "1"},     {false, "PK", "time0", "42 "},  {false, "PK", "key5", "F3\xBC\xFC"},
      {false, "PK", "time0", "42"},   {true, "PK-lfset", "", ""},     {false, "PK-lfset", "1", "A\xBC\xFC|65|1"},
      {false, "PK-lfset", "2", "B|66|0"}, {true, "PK-hzset", "", ""}, {false, "\xB7\xBD", "k", " v"},
  };
  for (size_t f = 0; f < files.size(); ++f) {
    SCOPED_TRACE("file " + std::to_string(f));
    const std::string file = ContractTempDir() + "\\m.ini";
    if (!files[f].empty()) {
      ASSERT_TRUE(sys.WriteWholeFile(file, files[f]));
    }
    plat::profile::Editor editor(files[f]);
    for (const W& w : writes) {
      if (w.remove) {
        sys.ProfileDelete(file, w.section, "");
        editor.DeleteSection(w.section);
      } else {
        sys.ProfileSet(file, w.section, w.key, w.value);
        editor.Set(w.section, w.key, w.value);
      }
    }
    std::string bytes;
    ASSERT_TRUE(sys.ReadWholeFile(file, bytes));
    EXPECT_EQ(editor.Text(), bytes);
  }
}

}  // namespace
