#include <gtest/gtest.h>

#include "automation/key_names.h"

namespace {

struct NameCase {
  const char* label;
  uint32_t code;
};

TEST(KeyNames, LabelToCode) {
  const NameCase cases[] = {
      {"F1键", 112},      {"f1键", 0},         {"F1", 0},           {" F1键", 0},
      {"", 0},            {"Break键", 3},      {"F16键", 127},      {"Backspace键", 0},
      {"Select键", 0},    {"Print键", 0},      {"Execute键", 0},    {"Snapshot键", 0},
      {"Help键", 0},      {"Lwin键", 0},       {"Rwin键", 0},       {"Apps键", 0},
      {"Sleep键", 0},     {"小键盘0键", 96},   {"小键盘9键", 105},  {"斜杠键", 220},
      {"除号键", 191},    {"圆点键", 190},     {"Ctrl键", 17},      {"Shift键", 16},
      {"Alt键", 18},      {"回车键", 13},      {"空格键", 32},      {"Esc键", 27},
      {"A键", 65},        {"Z键", 90},         {"a键", 0},          {"0键", 48},
      {"9键", 57},        {"PageUp键", 33},    {"PageDown键", 34},  {"Home键", 36},
      {"End键", 35},      {"左光标键", 37},    {"下光标键", 40},    {"Ins键", 45},
      {"Del键", 46},      {"分号键", 186},     {"反撇号键", 192},   {"左中括号键", 219},
      {"右中括号键", 221}, {"单引号键", 222},  {"小键盘*键", 106},  {"小键盘+键", 107},
      {"小键盘-键", 109}, {"小键盘.键", 110},  {"小键盘/键", 111},  {"NumLock键", 144},
      {"ScrollLock键", 145}, {"Pause键", 19},  {"CapsLock键", 20},  {"Tab键", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyNameToCode(c.label), c.code) << c.label;
}

TEST(KeyNames, CodeToLabel) {
  const std::pair<int, const char*> cases[] = {
      {8, "Backspace键"}, {3, ""},          {9, ""},             {12, ""},          {94, ""},
      {108, ""},          {124, ""},        {127, ""},           {112, "F1键"},     {123, "F12键"},
      {162, "小键盘0键"}, {171, "小键盘9键"}, {96, "小键盘0键"},  {220, "斜杠键"},   {191, "除号键"},
      {41, "Select键"},   {42, "Print键"},  {43, "Execute键"},   {44, "Snapshot键"}, {47, "Help键"},
      {91, "Lwin键"},     {92, "Rwin键"},   {93, "Apps键"},      {95, "Sleep键"},   {13, "回车键"},
      {17, "Ctrl键"},     {32, "空格键"},   {0, ""},             {-1, ""},          {256, ""},
  };
  for (const auto& [code, label] : cases) EXPECT_EQ(KeyCodeToName(code), label) << code;
}

// Every code with a label names a key that maps back to the same code, except the
// listed differences between the two tables.
TEST(KeyNames, RoundTripDifferences) {
  int labelled = 0;
  for (int code = 0; code < 256; ++code) {
    std::string label = KeyCodeToName(code);
    if (label.empty()) continue;
    ++labelled;
    uint32_t back = KeyNameToCode(label);
    if (code >= 162 && code <= 171)
      EXPECT_EQ(back, uint32_t(code - 162 + 96)) << code;
    else if (code == 8 || code == 41 || code == 42 || code == 43 || code == 44 || code == 47 || code == 91 ||
             code == 92 || code == 93 || code == 95)
      EXPECT_EQ(back, 0u) << code;
    else
      EXPECT_EQ(back, uint32_t(code)) << code;
  }
  EXPECT_EQ(labelled, 114);
}

}  // namespace
