#include "platform/sim/profile_rules.h"

#include <optional>
#include <string_view>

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

struct Key {
  std::string name;
  std::optional<std::string> value;  // none for a line without "="
};

struct Section {
  std::string name;
  std::vector<Key> keys;
};

// The file as the system holds it: the lines before the first header form a section
// with the empty name; blank lines are gone and names and values are trimmed.
std::vector<Section> Parse(const std::string& file) {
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
    size_t close = line.rfind(']');
    if (line[0] == '[' && close != std::string::npos && close > 0) {
      sections.push_back({UpToNul(Trim(std::string_view(line).substr(1, close - 1))), {}});
      afterNamelessKey = false;
      continue;
    }
    Key k;
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      k.name = UpToNul(line);
    } else {
      k.name = UpToNul(Trim(std::string_view(line).substr(0, eq)));
      k.value = UpToNul(Trim(std::string_view(line).substr(eq + 1)));
    }
    // A nameless key right after another nameless one is dropped, as the system does.
    if (k.name.empty() && afterNamelessKey) continue;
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
    if (EqualsNoCase(s.name, name)) return &s;
  return nullptr;
}

Key* FindKey(Section& section, const std::string& name) {
  for (auto& k : section.keys)
    if (EqualsNoCase(k.name, name)) return &k;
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

}  // namespace

std::string Get(const std::string& file, const std::string& section, const std::string& key,
                const std::string& def) {
  auto sections = Parse(file);
  if (Section* s = FindSection(sections, Trim(UpToNul(section))))
    if (Key* k = FindKey(*s, Trim(UpToNul(key))); k && k->value) return Cut(Unquote(*k->value));
  // Trailing spaces of the default go, but never its first character (as the system does).
  std::string d = UpToNul(def);
  while (d.size() > 1 && d.back() == ' ') d.pop_back();
  return Cut(d);
}

std::string Set(const std::string& file, const std::string& section, const std::string& key,
                const std::string& value) {
  auto sections = Parse(file);
  // Names are matched trimmed but written as given less their leading blanks; so is the value.
  std::string sectionName = TrimLeft(UpToNul(section)), keyName = TrimLeft(UpToNul(key));
  std::string v = TrimLeft(UpToNul(value));
  Section* s = FindSection(sections, Trim(sectionName));
  if (!s) {
    sections.push_back({sectionName, {}});
    s = &sections.back();
  }
  Key* k = FindKey(*s, Trim(keyName));
  if (k && k->value == v) return file;  // nothing changes, nothing is written
  if (k)
    k->value = v;  // the key keeps the spelling it has in the file
  else
    s->keys.push_back({keyName, v});
  return Join(sections);
}

std::string Delete(const std::string& file, const std::string& section, const std::string& key) {
  auto sections = Parse(file);
  // Deleting compares the names as given, untrimmed.
  const std::string sectionName = UpToNul(section), keyName = UpToNul(key);
  if (keyName.empty()) {
    for (auto it = sections.begin(); it != sections.end(); ++it)
      if (EqualsNoCase(it->name, sectionName)) {
        sections.erase(it);  // the first of same-named sections only
        return Join(sections);
      }
    return file;
  }
  // The key is looked for in every section of that name, and its first line goes.
  for (auto& s : sections) {
    if (!EqualsNoCase(s.name, sectionName)) continue;
    for (auto it = s.keys.begin(); it != s.keys.end(); ++it)
      if (EqualsNoCase(it->name, keyName)) {
        s.keys.erase(it);
        return Join(sections);
      }
  }
  return file;
}

std::vector<std::string> Sections(const std::string& file) {
  std::vector<std::string> out;
  for (const auto& s : Parse(file))
    if (!s.name.empty()) out.push_back(s.name);
  return out;
}

}  // namespace plat::profile
