#include "online/scheme_file.h"

#include <algorithm>
#include <iterator>

#include "automation/fashion_sets.h"
#include "automation/key_names.h"
#include "automation/list_view_rows.h"
#include "automation/outfit_switching.h"
#include "online/game_launch.h"
#include "online/impl_settings.h"
#include "online/online_context.h"
#include "online/settings_file.h"
#include "online/account.h"
#include "online/version_check.h"
#include "platform/profile_text.h"
#include "base/ascii.h"
#include "base/gbk_text.h"
#include "ui/list_rows.h"
#include "ui/scheme_fields.h"
#include "ui/templates.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Calls f(line) for each line of a text, until f returns false; CR LF, LF and a lone CR
// each end one.
template <typename F>
void ForEachLine(const std::string& text, F&& f) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    if (!f(text.substr(start, i - start))) return;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) f(text.substr(start));
}

// A section header line: "[" after leading blanks, closed by its last "]"; the name
// between them without blanks at either end.
bool HeaderName(const std::string& line, std::string& name) {
  size_t b = 0;
  while (b < line.size() && IsBlank(line[b])) ++b;
  if (b >= line.size() || line[b] != '[') return false;
  size_t close = std::string::npos;
  const std::string rest = line.substr(b + 1);
  gbk::ForEachChar(rest, [&](size_t at, size_t n) {
    if (n == 1 && rest[at] == ']') close = at;
  });
  if (close == std::string::npos) return false;
  name = Trim(rest.substr(0, close));
  return true;
}

constexpr const char* kListSuffixes[] = {"-hzset", "-lfset", "-szset"};

bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && gbk::EqualsNoCase(s.substr(s.size() - suffix.size()), suffix);
}

// The device names Windows keeps in every folder; "con.ini" is the console, not a file.
bool IsDeviceName(const std::string& base) {
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const char* d : kDevices)
    if (gbk::EqualsNoCase(base, d)) return true;
  if (base.size() == 4 && (gbk::EqualsNoCase(base.substr(0, 3), "COM") || gbk::EqualsNoCase(base.substr(0, 3), "LPT")))
    return base[3] >= '0' && base[3] <= '9';
  return false;
}

// Rows a load adds between two rounds of the window's messages.
constexpr int kRowsBetweenPumps = 64;

// Absent keys read as this; no value of a profile file holds a byte 0x01 by itself.
constexpr const char* kAbsent = "\x01";

bool ValidKeyCode(const std::string& cell) {
  if (cell.empty() || cell.size() > 3) return false;
  if (!std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  const int code = std::stoi(cell);
  return code >= 1 && code <= 254;
}

}  // namespace

bool AccountNameIsFileName(const std::string& account) {
  if (account.empty()) return false;
  bool ok = true;
  gbk::ForEachChar(account, [&](size_t at, size_t n) {
    if (n == 2) return;
    const unsigned char c = (unsigned char)account[at];
    if (c < 0x20 || c == 0x7F || std::string("\\/:*?\"<>|").find(char(c)) != std::string::npos) ok = false;
  });
  if (!ok) return false;
  if (account.find("..") != std::string::npos) return false;
  const char first = account.front(), last = account.back();
  if (first == '.' || last == '.' || IsBlank(first) || IsBlank(last)) return false;
  // Windows takes the part before the first dot, without trailing blanks, as the device.
  std::string base = account.substr(0, account.find('.'));
  while (!base.empty() && IsBlank(base.back())) base.pop_back();
  if (IsDeviceName(base)) return false;
  // "<name>.ini" must not be one of the program's own files beside it.
  for (const char* own : {kSettingsFileName, kImplSettingsFileName, kVersionFileName})
    if (gbk::EqualsNoCase(account + ".ini", own)) return false;
  return true;
}

std::string SchemeFilePathOf(OnlineContext& prog, const std::string& account) {
  if (!AccountNameIsFileName(account)) return "";
  std::string path = prog.sys.ProgramFolder() + "\\" + account + ".ini";
  if (!plat::PathFits(path, kSchemeSiblingSuffixMax)) return "";
  return path;
}

std::string SchemeFileForUse(OnlineContext& prog) {
  std::string path = SchemeFilePathOf(prog, prog.online.accountName);
  if (path.empty()) prog.gui.MessageBox(kAccountNotFileName, "信息：", plat::kMbOk | plat::kMbIconWarning);
  return path;
}

SectionKeys SectionKeysOfText(const std::string& text, const std::string& section) {
  SectionKeys out;
  const std::string wanted = Trim(section);
  bool inside = false;
  ForEachLine(text.substr(0, text.find('\0')), [&](const std::string& line) {
    std::string name;
    if (HeaderName(line, name)) {
      if (inside) return false;
      if (gbk::EqualsNoCase(name, wanted)) {
        inside = true;
        out.count = 0;
      }
      return true;
    }
    if (!inside) return true;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return true;
    // Every "=" line is a key, an empty or a repeated one too; the profile reader gives a
    // repeated key the value of its first line.
    out.keys.push_back(Trim(line.substr(0, eq)));
    return true;
  });
  if (inside) out.count = int(out.keys.size());
  return out;
}

SectionKeys ListSectionKeys(OnlineContext& prog, const std::string& path, const std::string& section) {
  std::string bytes;
  if (!prog.sys.ReadWholeFile(path, bytes)) bytes.clear();
  return SectionKeysOfText(bytes, section);
}

std::vector<std::string> SplitSchemeRow(const std::string& value) {
  std::vector<std::string> pieces;
  std::string piece;
  gbk::ForEachChar(value, [&](size_t at, size_t n) {
    if (n == 1 && value[at] == '|') {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece.append(value, at, n);
    }
  });
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

bool IsSchemeListSection(const std::string& section) {
  return std::any_of(std::begin(kListSuffixes), std::end(kListSuffixes),
                     [&](const char* s) { return EndsWithNoCase(section, s); });
}

std::vector<std::string> SchemeNamesOfFile(OnlineContext& prog, const std::string& path) {
  std::vector<std::string> names;
  if (path.empty() || !prog.sys.FindFile(path)) return names;
  // Only the exact endings the writer uses mark a list section: "x-HZSET" is a scheme.
  auto isList = [](const std::string& s) {
    return std::any_of(std::begin(kListSuffixes), std::end(kListSuffixes), [&](const char* suffix) {
      const size_t n = std::char_traits<char>::length(suffix);
      return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
    });
  };
  // One read and parse of the file, by the profile functions' rules.
  std::string bytes;
  if (!prog.sys.ReadWholeFile(path, bytes)) return names;
  for (const std::string& s : plat::profile::Reader(bytes).Sections())
    if (!isList(s)) names.push_back(s);
  return names;
}

std::string SchemeNameProblem(const std::string& raw) {
  const std::string name = Trim(raw);
  if (name.empty()) return kSchemeNameEmpty;
  bool bad = false;
  gbk::ForEachChar(name, [&](size_t at, size_t n) {
    const unsigned char c = (unsigned char)name[at];
    // A lead byte without a second byte that can follow it is no character: the profile
    // functions would drop it or write "?", and the scheme would not be found again.
    if (n == 2) {
      const unsigned char t = (unsigned char)name[at + 1];
      if (t < 0x40 || t == 0x7F || t == 0xFF) bad = true;
      return;
    }
    if (c < 0x20 || c == 0x7F || c == '=' || c == '[' || c == ']' || gbk::IsLeadByte(c)) bad = true;
  });
  if (bad || IsSchemeListSection(name)) return kSchemeNameInvalid;
  return "";
}

namespace {
bool FillSchemeLists(OnlineContext& prog, const std::string& bytes, const plat::profile::Reader& reader,
                     const std::string& name, bool readable, uint32_t load, bool pump = true);
}  // namespace

void LoadScheme(OnlineContext& prog, const std::string& name) {
  plat::Gui& gui = prog.gui;
  const std::string file = SchemeFilePathOf(prog, prog.online.accountName);
  // No file, or the empty name (which would address the keys above the first header): nothing is read.
  const bool readable = !file.empty() && !name.empty();
  // The file is read and parsed once for all its keys and rows, by the profile functions' rules.
  std::string bytes;
  if (!readable || !prog.sys.ReadWholeFile(file, bytes)) bytes.clear();
  const plat::profile::Reader reader(bytes);
  auto read = [&](const std::string& section, const std::string& key, const char* def = "") -> std::string {
    return readable ? reader.Get(section, key, def) : def;
  };

  for (const SchemeField& f : AllSchemeFields()) {
    switch (f.kind) {
      case SchemeFieldKind::CheckSaved:
        break;
      case SchemeFieldKind::Check:
        gui.SetChecked(kMainWindow, f.control, read(name, f.key) == "0");
        break;
      case SchemeFieldKind::ShoutMode: {
        const bool first = read(name, f.key) == "0";
        gui.SetChecked(kMainWindow, first ? f.control2 : f.control, false);
        gui.SetChecked(kMainWindow, first ? f.control : f.control2, true);
        break;
      }
      case SchemeFieldKind::Text: {
        std::string v = f.ownKey ? read(name, f.ownKey, kAbsent) : kAbsent;
        if (v == kAbsent) v = read(name, f.key);
        gui.SetText(kMainWindow, f.control, v.empty() ? f.fallback : v);
        break;
      }
    }
  }

  // The speed-mode picture shows its box's state, however the box got it.
  UpdateSpeedModeIcon(prog);

  const uint32_t load = ++prog.account.schemeLoads;
  // A save run from a message handled between the rows finishes this fill first.
  prog.account.listsFilling = {};
  if (readable) prog.account.listsFilling = {file, name};
  if (!FillSchemeLists(prog, bytes, reader, name, readable, load)) return;
  if (prog.account.schemeLoads == load) prog.account.listsFilling = {};
  // Switching that is on follows the new rows with its hotkeys.
  SuitListChanged(prog);
  FashionListChanged(prog);
}

void FinishSchemeLoad(OnlineContext& prog) {
  const auto [file, name] = prog.account.listsFilling;
  if (file.empty()) return;
  prog.account.listsFilling = {};
  // The fill under way stops at its next round of messages; this one fills the lists whole.
  const uint32_t load = ++prog.account.schemeLoads;
  std::string bytes;
  if (!prog.sys.ReadWholeFile(file, bytes)) bytes.clear();
  const plat::profile::Reader reader(bytes);
  FillSchemeLists(prog, bytes, reader, name, true, load, false);
  SuitListChanged(prog);
  FashionListChanged(prog);
}

namespace {

// The three lists of a scheme from its file's text. With pump, the window's messages are
// handled between rows of a long list; false when a newer load took the pages meanwhile.
bool FillSchemeLists(OnlineContext& prog, const std::string& bytes, const plat::profile::Reader& reader,
                     const std::string& name, bool readable, uint32_t load, bool pump) {
  plat::Gui& gui = prog.gui;
  auto read = [&](const std::string& section, const std::string& key) { return reader.Get(section, key, ""); };
  int rows = 0;
  const std::vector<SchemeList> lists = AllSchemeLists();
  for (const SchemeList& l : lists) gui.ListClear(kMainWindow, l.control);
  for (const SchemeList& l : lists) {
    if (!readable) continue;
    const std::string section = name + l.suffix;
    for (const std::string& key : SectionKeysOfText(bytes, section).keys) {
      // Long lists: the window stays live while they fill; a load started meanwhile (from
      // a handler run here) has filled the pages with its own scheme.
      if (pump && ++rows % kRowsBetweenPumps == 0) {
        gui.ProcessMessages();
        if (prog.account.schemeLoads != load) return false;
      }
      std::vector<std::string> cells = SplitSchemeRow(read(section, key));
      cells.resize(size_t(l.cells));
      if (l.rows == SchemeRows::Cells) {
        gui.ListAdd(kMainWindow, l.control, JoinRowCells(cells));
        continue;
      }
      // A key code the auto-fire keys can press, else the one its key name gives.
      const std::string& keyName = cells[KeyListRow::kKeyName];
      const std::string& keyCode = cells[KeyListRow::kKeyCode];
      const std::string code = ValidKeyCode(keyCode) ? keyCode : std::to_string(KeyNameToCode(keyName));
      const int row = gui.ListAdd(kMainWindow, l.control, JoinRowCells({keyName, code}));
      gui.SetListChecked(kMainWindow, l.control, row, cells[KeyListRow::kStoredTick] == "1");
    }
  }
  return true;
}

// Whether every section the old file lists is listed in the new one too (names compare as
// the profile functions compare them; a write may drop blanks a header kept).
bool KeepsEverySection(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  return std::all_of(before.begin(), before.end(), [&](const std::string& b) {
    return std::any_of(after.begin(), after.end(), [&](const std::string& a) { return gbk::EqualsNoCase(Trim(a), Trim(b)); });
  });
}

// The new text in the place of the file in one step, through a copy beside it that is read
// back first: a write that fails or is cut leaves the old file as it was.
bool PutInPlace(plat::System& sys, const std::string& file, const std::string& text,
                const std::vector<std::string>& sections) {
  const std::string copy = file + ".saving";
  std::string back;
  const bool ok = sys.WriteWholeFile(copy, text) && sys.ReadWholeFile(copy, back) && back == text &&
                  KeepsEverySection(sections, sys.ProfileSections(copy)) && sys.RenameOver(copy, file);
  if (!ok && sys.FindFile(copy)) sys.DeleteFile(copy);
  return ok;
}

}  // namespace

bool WriteScheme(OnlineContext& prog, const std::string& name) {
  plat::Gui& gui = prog.gui;
  // Lists still filling from a load would be saved cut.
  FinishSchemeLoad(prog);
  const std::string file = SchemeFilePathOf(prog, prog.online.accountName);
  if (file.empty()) return false;
  // The file is read once, its new text made in memory as the profile functions would write
  // it key by key, and written once.
  std::string old;
  const bool existed = prog.sys.FindFile(file);
  if (existed && !prog.sys.ReadWholeFile(file, old)) return false;
  plat::profile::Editor edit(old);
  auto put = [&](const std::string& section, const std::string& key, const std::string& value) {
    edit.Set(section, key, value);
  };
  auto box = [&](const char* control) { return gui.GetChecked(kMainWindow, control) ? "0" : "1"; };

  // A section that stands twice keeps only its first copy, the one that loads.
  edit.DeleteLaterSections(name);
  for (const SchemeField& f : AllSchemeFields()) {
    switch (f.kind) {
      case SchemeFieldKind::Check:
      case SchemeFieldKind::CheckSaved:
        put(name, f.key, box(f.control));
        break;
      case SchemeFieldKind::ShoutMode: {
        const bool first = gui.GetChecked(kMainWindow, f.control), second = gui.GetChecked(kMainWindow, f.control2);
        // Neither or both on: the key keeps what it held.
        if (first != second) put(name, f.key, first ? "0" : "1");
        break;
      }
      case SchemeFieldKind::Text: {
        const std::string text = gui.GetText(kMainWindow, f.control);
        put(name, f.key, text);
        if (f.ownKey) put(name, f.ownKey, text);
        break;
      }
    }
  }

  std::vector<std::string> wanted = {name}, lists;
  for (const SchemeList& l : AllSchemeLists()) {
    const std::string section = name + l.suffix;
    // Every copy of the list goes, so that only the rows written now load.
    edit.DeleteSections(section);
    lists.push_back(section);
    const int rows = gui.ListCount(kMainWindow, l.control);
    if (rows > 0) wanted.push_back(section);
    for (int i = 0; i < rows; ++i) {
      const std::string item = gui.ListItem(kMainWindow, l.control, i);
      std::vector<std::string> cells;
      if (l.rows == SchemeRows::Cells) {
        for (int k = 0; k < l.cells; ++k) cells.push_back(RowCell(item, size_t(k)));
      } else {
        cells = {RowCell(item, KeyListRow::kKeyName), RowCell(item, KeyListRow::kKeyCode),
                 gui.GetListChecked(kMainWindow, l.control, i) ? "1" : "0"};
      }
      std::string value;
      for (size_t k = 0; k < cells.size(); ++k) value += (k ? "|" : "") + cells[k];
      put(section, std::to_string(i + 1), value);
    }
  }

  const std::string text = edit.Text();
  if (existed && text == old) return true;  // nothing to change: the file stays as it is
  // The copy must list every section the old file did but this scheme's lists, which go
  // when they are empty, and the sections of the scheme saved now.
  std::vector<std::string> sections;
  if (existed)
    for (const std::string& section : prog.sys.ProfileSections(file))
      if (std::none_of(lists.begin(), lists.end(), [&](const std::string& l) { return gbk::EqualsNoCase(l, section); }))
        sections.push_back(section);
  sections.insert(sections.end(), wanted.begin(), wanted.end());
  return PutInPlace(prog.sys, file, text, sections);
}
