#include "platform/profile_text.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "base/ascii.h"
#include "base/gbk_text.h"

namespace plat::profile {
namespace {

// The profile functions count Ctrl-Z (the old end-of-file mark) among the blanks.
constexpr std::string_view kBlanks = " \t\n\v\f\r\x1a";

std::string TrimLeft(std::string_view s) {
  size_t b = s.find_first_not_of(kBlanks);
  return b == std::string_view::npos ? "" : std::string(s.substr(b));
}

std::string Trim(std::string_view s) { return ::Trim(s, kBlanks); }

// Names and values are C strings to the system: a zero byte ends them.
std::string UpToNul(const std::string& s) { return gbk::AsText(s); }

bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

// Text as the system takes it in the GBK code page: a lead byte always takes the byte after
// it, and a pair that is no character becomes "?" (a zero byte after a lead byte stays). A
// lead byte at the very end reads as "?" in a file and is dropped from an argument.
std::string Decode(const std::string& s, bool argument) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = (unsigned char)s[i];
    if (!gbk::IsLeadByte(c)) {
      out += char(c);
    } else if (i + 1 == s.size()) {
      if (!argument) out += '?';
    } else if (IsTrailByte((unsigned char)s[i + 1])) {
      out.append(s, i++, 2);
    } else {
      out += '?';
      if (s[i + 1] != '\0') ++i;
    }
  }
  return out;
}

std::string Arg(const std::string& s) { return Decode(UpToNul(s), true); }

bool SameName(const std::string& a, const std::string& b) { return gbk::EqualsNoCase(a, b); }

struct Key {
  std::string name;
  std::optional<std::string> value;  // none for a line without "="
};

struct Section {
  std::string name;
  std::vector<Key> keys;
};

// The last "]" of a line that is a character of its own; npos when none.
size_t LastCloseBracket(const std::string& line) {
  size_t close = std::string::npos;
  gbk::ForEachChar(line, [&](size_t at, size_t n) {
    if (n == 1 && line[at] == ']') close = at;
  });
  return close;
}

// The file as the system holds it: the lines before the first header form a section
// with the empty name; blank lines are gone and names and values are trimmed.
std::vector<Section> Parse(const std::string& raw) {
  const std::string file = Decode(raw, false);
  std::vector<Section> sections(1);
  bool afterNamelessKey = false;
  size_t pos = 0;
  while (pos < file.size()) {
    size_t end = file.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = file.size();
    std::string line = Trim(std::string_view(file).substr(pos, end - pos));
    pos = file.find_first_not_of("\r\n", end);
    if (pos == std::string::npos) pos = file.size();
    if (line.empty()) continue;
    size_t close = LastCloseBracket(line);
    if (line[0] == '[' && close != std::string::npos && close > 0) {
      sections.push_back({UpToNul(Trim(std::string_view(line).substr(1, close - 1))), {}});
      afterNamelessKey = false;
      continue;
    }
    Key k;
    size_t eq = line.find('=');
    const std::string rawName = eq == std::string::npos ? line : Trim(std::string_view(line).substr(0, eq));
    k.name = UpToNul(rawName);
    if (eq != std::string::npos) k.value = UpToNul(Trim(std::string_view(line).substr(eq + 1)));
    // A line with nothing before its "=" right after a key whose name reads as empty is
    // dropped, as the system does; a name that a zero byte cuts to nothing still counts.
    if (rawName.empty() && afterNamelessKey) continue;
    afterNamelessKey = k.name.empty();
    sections.back().keys.push_back(std::move(k));
  }
  return sections;
}

// Every write brings the whole file into this form: CRLF after each line, a header for
// every named section, "name=value" or the bare name of a line without "=".
std::string Join(const std::vector<Section>& sections) {
  std::string out;
  for (const auto& s : sections) {
    if (!s.name.empty()) out += "[" + s.name + "]\r\n";
    for (const auto& k : s.keys) {
      out += k.name;
      if (k.value) out += "=" + *k.value;
      out += "\r\n";
    }
  }
  return out;
}

// The first section of that name (read and write look no further), or null.
Section* FindSection(std::vector<Section>& sections, const std::string& name) {
  for (auto& s : sections)
    if (SameName(s.name, name)) return &s;
  return nullptr;
}

Key* FindKey(Section& section, const std::string& name) {
  for (auto& k : section.keys)
    if (SameName(k.name, name)) return &k;
  return nullptr;
}

std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
  return v;
}

std::string Cut(std::string v) {
  if (v.size() > kMaxValue) v.resize(kMaxValue);
  return v;
}

// One write into parsed sections; false when it changes nothing (the file is then not
// written at all). `written` tells which names and value went in as given.
struct Written {
  size_t section = 0, key = 0;
  bool newSection = false;
};

bool SetIn(std::vector<Section>& sections, const std::string& section, const std::string& key,
           const std::string& value, Written& w) {
  // Names are matched trimmed but written as given less their leading blanks; so is the value.
  std::string sectionName = TrimLeft(Arg(section)), keyName = TrimLeft(Arg(key));
  std::string v = TrimLeft(Arg(value));
  Section* s = FindSection(sections, Trim(sectionName));
  w.newSection = !s;
  if (!s) {
    sections.push_back({sectionName, {}});
    s = &sections.back();
  }
  Key* k = FindKey(*s, Trim(keyName));
  if (k && k->value == v) return false;  // nothing changes, nothing is written
  if (k)
    k->value = v;  // the key keeps the spelling it has in the file
  else
    s->keys.push_back({keyName, v});
  w.section = size_t(s - sections.data());
  w.key = size_t((k ? k : &s->keys.back()) - s->keys.data());
  return true;
}

// Deleting compares the names as given, untrimmed; the first of same-named sections only.
bool DeleteSectionIn(std::vector<Section>& sections, const std::string& section) {
  const std::string name = Arg(section);
  for (auto it = sections.begin(); it != sections.end(); ++it)
    if (SameName(it->name, name)) {
      sections.erase(it);
      return true;
    }
  return false;
}

// What a read gives for a key found (null: not found, or a line without "=").
std::string ValueOrDefault(const Key* k, const std::string& def) {
  if (k && k->value) return Cut(Unquote(*k->value));
  // Trailing spaces of the default go, but never its first character (as the system does).
  std::string d = Arg(def);
  while (d.size() > 1 && d.back() == ' ') d.pop_back();
  return Cut(d);
}

// A name as SameName sees it: two names are the same exactly when these are equal.
std::string Folded(const std::string& name) {
  std::string out = name;
  gbk::ForEachChar(name, [&](size_t at, size_t n) {
    if (n == 1) out[at] = AsciiLower(name[at]);
  });
  return out;
}

}  // namespace

std::string Get(const std::string& file, const std::string& section, const std::string& key,
                const std::string& def) {
  auto sections = Parse(file);
  Key* k = nullptr;
  if (Section* s = FindSection(sections, Trim(Arg(section)))) k = FindKey(*s, Trim(Arg(key)));
  return ValueOrDefault(k, def);
}

// The first section of each name and, once a section is read, the first key of each name
// in it: what FindSection and FindKey would find.
struct Reader::State {
  std::vector<Section> sections;
  std::unordered_map<std::string, size_t> firstSection;
  mutable std::unordered_map<size_t, std::unordered_map<std::string, size_t>> firstKey;

  const Key* Find(const std::string& section, const std::string& key) const {
    auto s = firstSection.find(Folded(Trim(Arg(section))));
    if (s == firstSection.end()) return nullptr;
    auto [keys, fresh] = firstKey.try_emplace(s->second);
    const std::vector<Key>& all = sections[s->second].keys;
    if (fresh)
      for (size_t i = 0; i < all.size(); ++i) keys->second.try_emplace(Folded(all[i].name), i);
    auto k = keys->second.find(Folded(Trim(Arg(key))));
    return k == keys->second.end() ? nullptr : &all[k->second];
  }
};

Reader::Reader(const std::string& file) : s_(std::make_unique<State>()) {
  s_->sections = Parse(file);
  for (size_t i = 0; i < s_->sections.size(); ++i) s_->firstSection.try_emplace(Folded(s_->sections[i].name), i);
}

Reader::~Reader() = default;

std::string Reader::Get(const std::string& section, const std::string& key, const std::string& def) const {
  return ValueOrDefault(s_->Find(section, key), def);
}

std::vector<std::string> Reader::Sections() const {
  std::vector<std::string> out;
  for (const auto& s : s_->sections)
    if (!s.name.empty()) out.push_back(s.name);
  return out;
}

std::string Set(const std::string& file, const std::string& section, const std::string& key,
                const std::string& value) {
  auto sections = Parse(file);
  Written w;
  return SetIn(sections, section, key, value, w) ? Join(sections) : file;
}

std::string Delete(const std::string& file, const std::string& section, const std::string& key) {
  auto sections = Parse(file);
  if (UpToNul(key).empty()) return DeleteSectionIn(sections, section) ? Join(sections) : file;
  // The key is looked for in every section of that name, and its first line goes.
  const std::string sectionName = Arg(section), keyName = Arg(key);
  for (auto& s : sections) {
    if (!SameName(s.name, sectionName)) continue;
    for (auto it = s.keys.begin(); it != s.keys.end(); ++it)
      if (SameName(it->name, keyName)) {
        s.keys.erase(it);
        return Join(sections);
      }
  }
  return file;
}

std::vector<std::string> Sections(const std::string& file) { return Reader(file).Sections(); }

// The sections as the file would hold them after the writes so far. Each call of the
// system reads the file the one before it wrote; that reading is done here only where it
// can differ from what is held: once after the first change (the file may not have been
// in the system's form), then just the blanks around the last write's names and value,
// which the file holds as given, unless that write holds a line break or the like.
struct Editor::State {
  std::string original;
  std::vector<Section> sections;
  bool changed = false;
  bool inSystemForm = false;  // sections are what reading their own text gives
  std::optional<Written> last;

  // What Settle changed, to put back when the next call changes nothing (the file then
  // keeps the last write's names and value as it gave them).
  struct Undo {
    std::optional<Written> last;
    bool inSystemForm = false;
    std::optional<std::vector<Section>> sections;
    std::string sectionName, keyName, value;
  };

  Undo Settle() {
    Undo u{last, inSystemForm, std::nullopt, {}, {}, {}};
    if (!changed) return u;
    std::optional<Written> w = last;
    last.reset();
    if (inSystemForm && w && Simple(*w)) {
      Section& s = sections[w->section];
      Key& k = s.keys[w->key];
      u.sectionName = s.name;
      u.keyName = k.name;
      u.value = *k.value;
      k.name = Trim(k.name);
      k.value = Trim(*k.value);
      if (w->newSection) s.name = Trim(s.name);
      return u;
    }
    if (inSystemForm && !w) return u;
    u.sections = sections;
    sections = Parse(Join(sections));
    inSystemForm = true;
    return u;
  }

  void Restore(Undo&& u) {
    if (u.sections) {
      sections = std::move(*u.sections);
    } else if (u.last && !u.keyName.empty()) {
      Section& s = sections[u.last->section];
      Key& k = s.keys[u.last->key];
      s.name = u.sectionName;
      k.name = u.keyName;
      k.value = u.value;
    }
    last = u.last;
    inSystemForm = u.inSystemForm;
  }

  bool Simple(const Written& w) const {
    const Section& s = sections[w.section];
    const Key& k = s.keys[w.key];
    auto plain = [](const std::string& t) { return t.find_first_of("\r\n") == std::string::npos; };
    // A key line that reads as a header, an empty name or another name, and a section
    // without a header after the first, read as more than their trimmed selves.
    return plain(k.name) && plain(*k.value) && plain(s.name) && !Trim(k.name).empty() && k.name[0] != '[' &&
           k.name.find('=') == std::string::npos && (w.section == 0 || !Trim(s.name).empty());
  }
};

Editor::Editor(std::string file) : s_(std::make_unique<State>()) {
  s_->sections = Parse(file);
  s_->original = std::move(file);
}

Editor::~Editor() = default;

void Editor::Set(const std::string& section, const std::string& key, const std::string& value) {
  State::Undo undo = s_->Settle();
  Written w;
  if (!SetIn(s_->sections, section, key, value, w)) {
    s_->Restore(std::move(undo));
    return;
  }
  s_->changed = true;
  s_->last = w;
}

void Editor::DeleteSection(const std::string& section) {
  State::Undo undo = s_->Settle();
  if (!DeleteSectionIn(s_->sections, section)) {
    s_->Restore(std::move(undo));
    return;
  }
  s_->changed = true;
  s_->inSystemForm = false;  // the first section may have gone: read again before the next write
}

void Editor::DeleteSections(const std::string& section) {
  for (;;) {
    State::Undo undo = s_->Settle();
    if (!DeleteSectionIn(s_->sections, section)) {
      s_->Restore(std::move(undo));
      return;
    }
    s_->changed = true;
    s_->inSystemForm = false;
  }
}

void Editor::DeleteLaterSections(const std::string& section) {
  const std::string name = Arg(section);
  State::Undo undo = s_->Settle();
  auto& all = s_->sections;
  bool first = true, removed = false;
  for (auto it = all.begin(); it != all.end();) {
    if (!SameName(it->name, name)) {
      ++it;
    } else if (first) {
      first = false;
      ++it;
    } else {
      it = all.erase(it);
      removed = true;
    }
  }
  if (!removed) {
    s_->Restore(std::move(undo));
    return;
  }
  s_->changed = true;
  s_->inSystemForm = false;
}

std::string Editor::Text() const { return s_->changed ? Join(s_->sections) : s_->original; }

}  // namespace plat::profile
