/*
 * Translates between key labels and virtual-key codes through two tables, each built on first use
 * and then scanned from the top. CodeTable takes most labels from NameTable and adds some of its
 * own, so the two are not mirror images. Code 8 gives "Backspace键", which maps back to 0, and
 * "F13键" gives 124, which has no label. A key added to NameTable is shown for its code only if
 * CodeTable's list of codes includes it.
 */
#include "automation/key_names.h"

#include <cstdio>
#include <vector>

namespace {

struct Row {
  std::string label;
  int32_t code;
};

std::string K(std::string name) {
  name.append("键");
  return name;
}

// Label to code, compared in this order.
const std::vector<Row>& NameTable() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> r = {{K("Ctrl"), 17}, {K("Shift"), 16}, {K("Alt"), 18}};
    // Virtual-key codes of digits and letters equal their ASCII values, so '7' gets 55 here and
    // 'C' gets 67 below.
    for (int d = 0; d <= 9; ++d) r.push_back({K(std::string(1, char('0' + d))), 48 + d});
    for (int c = 0; c < 26; ++c) r.push_back({K(std::string(1, char('A' + c))), 65 + c});
    for (int f = 1; f <= 16; ++f) {
      char name[8];
      std::snprintf(name, sizeof name, "F%d", f);
      // F1 is 112, so F5 gets 111 + 5 = 116 and F16 gets 127.
      r.push_back({K(name), 111 + f});
    }
    const std::vector<Row> rest = {
        {K("Break"), 3},       {"回车键", 13},          {K("Pause"), 19},      {K("CapsLock"), 20},
        {K("NumLock"), 144},   {K("ScrollLock"), 145},  {K("Esc"), 27},        {"空格键", 32},
        {K("PageUp"), 33},     {K("PageDown"), 34},     {K("Home"), 36},       {K("End"), 35},
        {"左光标键", 37},      {"上光标键", 38},        {"右光标键", 39},      {"下光标键", 40},
        {K("Ins"), 45},        {K("Del"), 46},          {"分号键", 186},       {"等号键", 187},
        {"逗号键", 188},       {"减号键", 189},         {"圆点键", 190},       {"除号键", 191},
        {"反撇号键", 192},     {"左中括号键", 219},     {"右中括号键", 221},   {"斜杠键", 220},
        {"单引号键", 222}};
    r.insert(r.end(), rest.begin(), rest.end());
    // The prefix keeps these labels apart from the main row: "5键" is 53, "小键盘5键" is 101.
    for (int d = 0; d <= 9; ++d) r.push_back({"小键盘" + std::to_string(d) + "键", 96 + d});
    const std::vector<Row> pad = {{"小键盘*键", 106}, {"小键盘+键", 107}, {"小键盘-键", 109},
                                  {"小键盘.键", 110}, {"小键盘/键", 111}};
    r.insert(r.end(), pad.begin(), pad.end());
    return r;
  }();
  return rows;
}

// Code to label, in the order 8, 13, 16..20, 27, 32..57, 65..93, 95..107, 109..123,
// 144, 145, 186..192, 219..222, 162..171.
const std::vector<Row>& CodeTable() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> r;
    // The switch names codes that NameTable has no row for; a code outside it and the 162 to 171
    // range takes the label NameTable gives it.
    auto labelOf = [](int32_t code) -> std::string {
      switch (code) {
        case 8: return K("Backspace");
        case 41: return K("Select");
        case 42: return K("Print");
        case 43: return K("Execute");
        case 44: return K("Snapshot");
        case 47: return K("Help");
        case 91: return K("Lwin");
        case 92: return K("Rwin");
        case 93: return K("Apps");
        case 95: return K("Sleep");
        default: break;
      }
      if (code >= 162 && code <= 171) return "小键盘" + std::to_string(code - 162) + "键";
      if (code >= 124 && code <= 127) return "";
      if (code == 3) return "";
      for (const auto& row : NameTable())
        if (row.code == code) return row.label;
      return "";
    };
    // Only codes collected here get a row, so KeyCodeToName returns "" for any other, even one
    // NameTable knows, such as 3.
    std::vector<int32_t> codes = {8, 13};
    auto range = [&](int a, int b) {
      for (int c = a; c <= b; ++c) codes.push_back(c);
    };
    range(16, 20);
    codes.push_back(27);
    range(32, 57);
    range(65, 93);
    range(95, 107);
    range(109, 123);
    codes.push_back(144);
    codes.push_back(145);
    range(186, 192);
    range(219, 222);
    range(162, 171);
    for (int32_t c : codes) r.push_back({labelOf(c), c});
    return r;
  }();
  return rows;
}

}  // namespace

uint32_t KeyNameToCode(const std::string& label) {
  for (const auto& row : NameTable())
    if (row.label == label) return uint32_t(row.code);
  // No row has code 0, so 0 cannot be mistaken for a key.
  return 0;
}

std::string KeyCodeToName(int32_t code) {
  for (const auto& row : CodeTable())
    if (row.code == code) return row.label;
  return "";
}
