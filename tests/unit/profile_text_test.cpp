// Many profile writes made in memory at once leave the text that the same writes, one
// after the other, leave in the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/profile_text.h"

namespace {

struct Write {
  bool remove;  // delete the section; else set the key
  std::string section, key, value;
};

TEST(ProfileEditor, ManyWritesAtOnceLeaveWhatTheyLeaveOneByOne) {
  const std::vector<std::string> files = {
      "",
      "[a]\r\nk=1\r\n",
      "; c\r\n\r\n[ a ]\r\n  k =  v  \r\n[b]\nx=1\n\n",
      "[a]\r\nk=1\r\n[]\r\nm=2\r\n[a]\r\nm=3\r\n",
      "k=0\r\n=1\r\n=2\r\n[A]\r\n[a-lfset]\r\n1=x\r\n[A-LFSET]\r\n2=y\r\n[b]\r\n",
      "[a]\r\nk=ab\x81",
      std::string("[a]\r\n\0k=1\r\n[ b \0x]\r\nj=2\r\n", 26),
  };
  const std::vector<std::vector<Write>> runs = {
      {{false, "a", "k", "v  "}, {false, "a", "j", "1"}, {false, " a ", "k", "v"}, {false, "b", " n ", " 2 \t"},
       {false, "b", "n", "2"}, {false, "a", "k", "v  "}},
      {{false, "a", "m", "x\r\ny=2"}, {false, "a", "y", "3"}, {false, "a", "m", "4\n[b]"}, {false, "b", "z", "5"}},
      {{true, "a-lfset", "", ""}, {false, "a-lfset", "1", "r|s"}, {true, "A-lfset", "", ""},
       {false, "a-lfset", "2", "t"}, {true, "a", "", ""}, {false, "", "k", "9"}, {false, "a", "k", "1"}},
      {{false, "a", "k", "1"}, {false, "a", "k", "1"}},
      {{false, "new", "k\x81", "ab\x81"}, {false, "new\x81", "k", "2"}, {false, "n", "[x]", "1"},
       {false, "n", "y", "2"}, {false, "n", "", "e"}, {false, "n", "w", "3"}},
  };
  for (size_t f = 0; f < files.size(); ++f)
    for (size_t r = 0; r < runs.size(); ++r) {
      SCOPED_TRACE("file " + std::to_string(f) + ", run " + std::to_string(r));
      plat::profile::Editor editor(files[f]);
      std::string one = files[f];
      for (size_t i = 0; i < runs[r].size(); ++i) {
        const Write& w = runs[r][i];
        if (w.remove) {
          editor.DeleteSection(w.section);
          one = plat::profile::Delete(one, w.section, "");
        } else {
          editor.Set(w.section, w.key, w.value);
          one = plat::profile::Set(one, w.section, w.key, w.value);
        }
        EXPECT_EQ(editor.Text(), one) << "after write " << i;
      }
    }
}

TEST(ProfileEditor, EveryCopyOfASectionOrEveryCopyButTheFirstGoes) {
  const std::string file = "[a]\r\nk=1\r\n[b]\r\nx=1\r\n[A]\r\nk=2\r\n[a]\r\nm=3\r\n";
  plat::profile::Editor all(file), later(file);
  all.DeleteSections("a");
  later.DeleteLaterSections("a");
  EXPECT_EQ(all.Text(), "[b]\r\nx=1\r\n");
  EXPECT_EQ(later.Text(), "[a]\r\nk=1\r\n[b]\r\nx=1\r\n");
}

}  // namespace

// One parse for many reads finds what a read of the whole text finds, for every name the
// files hold, spelt in other letter cases, with blanks, cut at a NUL or by a lone lead byte.
TEST(ProfileReader, EveryReadGivesWhatAReadOfTheWholeTextGives) {
  static const char kWithNul[] = "[ a \0x]\r\nk=1\r\n[a]\r\nm=\0\r\n \0 =2\r\n[\x81" "A]\r\nk=ab\x81";
  const std::vector<std::string> files = {
      "",
      "k=0\r\n=1\r\n[a]\r\nK\r\nk=1\r\nk=2\r\nJ=\"q\"\r\n[b]\r\nx=1\r\n[A]\r\nm=4\r\nj=5\r\n[]\r\nz=6\r\n",
      "; c\r\n\r\n[ a ]\r\n  k =  v  \r\n[b]\nx=1\n\n[a]b]\r\ny=2\r\n[x\r\nw=3\r\n",
      std::string(kWithNul, sizeof kWithNul - 1),
      "[ab\x81]\r\nk=1\r\n[c]\r\nj=a\x81\nq=" + std::string(10300, 'v') + "\r\n[\xB7\xBD]\r\nKEY=\xB7\xBD\r\n",
  };
  const std::vector<std::string> names = {"",    "a",  "A",     " a\t", "a ",   "a]b", "b",       "B",   "c",
                                          "x",   "k",  "K",     "j",    "J",    "m",   "z",       "w",   "y",
                                          "q",   "key", "\xB7\xBD", "\x81" "a", "\x81" "A", "ab\x81", "ab", "c\x81",
                                          std::string("a\0b", 3), "none"};
  for (size_t f = 0; f < files.size(); ++f) {
    SCOPED_TRACE("file " + std::to_string(f));
    const plat::profile::Reader reader(files[f]);
    EXPECT_EQ(reader.Sections(), plat::profile::Sections(files[f]));
    for (const std::string& section : names)
      for (const std::string& key : names)
        for (const char* def : {"", "d  "})
          EXPECT_EQ(reader.Get(section, key, def), plat::profile::Get(files[f], section, key, def))
              << "[" << section << "] " << key;
  }
}
