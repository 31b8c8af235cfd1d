#include "platform/sim/profile_rules.h"

#include "base/ascii.h"

namespace plat::profile {
namespace {

struct Line {
  std::string text;  // without the line end
  bool header = false;
  std::string name;  // section name of a header, key of a key line
  bool hasValue = false;
  std::string value;
};

std::vector<Line> Parse(const std::string& file) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < file.size()) {
    size_t nl = file.find('\n', pos);
    std::string t = file.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? file.size() : nl + 1;
    if (!t.empty() && t.back() == '\r') t.pop_back();
    Line l;
    l.text = t;
    std::string tt = Trim(t);
    if (!tt.empty() && tt[0] == '[') {
      l.header = true;
      size_t close = tt.find(']');
      l.name = Trim(tt.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    } else {
      size_t eq = t.find('=');
      if (eq != std::string::npos) {
        l.name = Trim(t.substr(0, eq));
        l.hasValue = true;
        l.value = Trim(t.substr(eq + 1));
      } else {
        l.name = tt;
      }
    }
    lines.push_back(l);
  }
  return lines;
}

std::string Join(const std::vector<Line>& lines) {
  std::string out;
  for (const auto& l : lines) out += l.text + "\r\n";
  return out;
}

// First header of the section, or -1.
int FindSection(const std::vector<Line>& lines, const std::string& section) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].header && EqualsNoCase(lines[i].name, section)) return int(i);
  return -1;
}

int SectionEnd(const std::vector<Line>& lines, int header) {
  size_t i = header + 1;
  while (i < lines.size() && !lines[i].header) ++i;
  return int(i);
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
  auto lines = Parse(file);
  int h = FindSection(lines, section);
  if (h >= 0) {
    int end = SectionEnd(lines, h);
    for (int i = h + 1; i < end; ++i)
      if (!lines[i].name.empty() && EqualsNoCase(lines[i].name, key))
        return Cut(Unquote(lines[i].hasValue ? lines[i].value : ""));
  }
  // Trailing blanks of the default go, but never its first character (as the system does).
  std::string d = def;
  while (d.size() > 1 && (d.back() == ' ' || d.back() == '\t')) d.pop_back();
  return Cut(d);
}

std::string Set(const std::string& file, const std::string& section, const std::string& key,
                const std::string& value) {
  auto lines = Parse(file);
  Line kv;
  kv.text = key + "=" + value;
  kv.name = key;
  kv.hasValue = true;
  kv.value = value;
  int h = FindSection(lines, section);
  if (h < 0) {
    Line hd;
    hd.text = "[" + section + "]";
    hd.header = true;
    hd.name = section;
    lines.push_back(hd);
    lines.push_back(kv);
    return Join(lines);
  }
  int end = SectionEnd(lines, h);
  for (int i = h + 1; i < end; ++i)
    if (!lines[i].name.empty() && EqualsNoCase(lines[i].name, key)) {
      kv.name = lines[i].name;  // the key keeps the spelling it has in the file
      kv.text = kv.name + "=" + value;
      lines[i] = kv;
      return Join(lines);
    }
  int last = h;
  for (int i = h + 1; i < end; ++i)
    if (!Trim(lines[i].text).empty()) last = i;
  lines.insert(lines.begin() + last + 1, kv);
  return Join(lines);
}

std::string Delete(const std::string& file, const std::string& section, const std::string& key) {
  auto lines = Parse(file);
  int h = FindSection(lines, section);
  if (h < 0) return file;
  int end = SectionEnd(lines, h);
  if (key.empty()) {
    lines.erase(lines.begin() + h, lines.begin() + end);
    return Join(lines);
  }
  for (int i = h + 1; i < end; ++i)
    if (!lines[i].name.empty() && EqualsNoCase(lines[i].name, key)) {
      lines.erase(lines.begin() + i);
      break;
    }
  return Join(lines);
}

std::vector<std::string> Sections(const std::string& file) {
  std::vector<std::string> out;
  for (const auto& l : Parse(file))
    if (l.header) out.push_back(l.name);
  return out;
}

}  // namespace plat::profile
