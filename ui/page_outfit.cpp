// The suit page (换装) and the fashion-set page (时装): one layout, the set list with its
// editor panel, filled with each page's names.
#include "ui/slot_names.h"
#include "ui/control_builders.h"
#include "ui/outfit_pages.h"

using namespace ui;
using plat::Kind;

std::string ItemColumnTitle(int n) {
  static const char* const kDigits[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  std::string number = n < 10 ? kDigits[n] : std::string("十") + kDigits[n - 10];
  return "第" + number + "件";
}

std::string outfit_page::SlotBox(int n) { return "组合框_换装" + std::to_string(n); }
std::string fashion_page::SlotBox(int n) { return "组合框_时装" + std::to_string(n); }

namespace {

// What tells the two pages apart.
struct SetPage {
  std::string stem;  // "换装" or "时装": the names the handlers never use are built from it
  const char* caption;
  int page;
  const char* list;
  const char* help;
  std::string helpText;
  const char* frequency;
  const char* hotkey;
  const char* addButton;
  const char* switchButton;
  const char* editor;
  const char* nameField;
  const char* newName;
  const char* keyField;
  const char* noteField;
  const char* windowKeyField;
  const char* windowKeyText;
  int windowKeyLabelWidth;
  int slots;
  int columns;
  std::string (*slotBox)(int n);
  const char* doneButton;
  const char* cancelButton;
};

void AddSetPage(plat::WindowDef& w, const SetPage& p, const char* smartBox) {
  auto& c = w.controls;
  const std::string G = "分组框_" + p.stem, L = "透明标签_" + p.stem;
  c.push_back(Ctl(Kind::Group, G, TabPage(main_window::kPageTabs, p.page), 6, 2, 524, 284, p.caption));
  plat::ControlDef list = Ctl(Kind::ListView, p.list, G, 10, 20, 504, 126);
  list.items = {"套装名称", "热键", "备注"};
  for (int n = 1; n <= p.slots; ++n) list.items.push_back(ItemColumnTitle(n));
  c.push_back(list);
  c.push_back(WithFlags(Label(p.help, G, 10, 150, 334, 96, p.helpText), plat::kMultiline));
  c.push_back(Label(L + "频率", G, 350, 168, 56, 20, "换装频率"));
  c.push_back(Ctl(Kind::Edit, p.frequency, G, 408, 166, 50, 20, "300"));
  c.push_back(Label(L + "毫秒", G, 462, 168, 30, 20, "毫秒"));
  if (smartBox) c.push_back(Ctl(Kind::CheckBox, smartBox, G, 350, 192, 90, 20, "智能模式"));
  c.push_back(Label(L + "开关", G, 350, 220, 56, 20, "开关热键"));
  c.push_back(Ctl(Kind::Edit, p.hotkey, G, 408, 218, 90, 20));
  c.push_back(Ctl(Kind::Button, p.addButton, G, 350, 248, 76, 28, "添加套装"));
  c.push_back(Ctl(Kind::Button, p.switchButton, G, 432, 248, 82, 28, kSwitchStartCaption));

  // The editor panel lies over the list while it is shown.
  const std::string P = p.editor;
  plat::ControlDef panel = Hidden(Ctl(Kind::Shape, P, G, 10, 20, 504, 226));
  panel.background = 0xF7F2EE;
  c.push_back(panel);
  c.push_back(Label(L + "名", P, 8, 10, 56, 20, "套装名称"));
  c.push_back(Ctl(Kind::Edit, p.nameField, P, 66, 8, 100, 20, p.newName));
  c.push_back(Label(L + "键", P, 176, 10, 30, 20, "热键"));
  c.push_back(Ctl(Kind::Edit, p.keyField, P, 208, 8, 80, 20));
  c.push_back(Label(L + "备注", P, 298, 10, 30, 20, "备注"));
  c.push_back(Ctl(Kind::Edit, p.noteField, P, 330, 8, 164, 20));
  c.push_back(Label(L + "键1", P, 8, 38, p.windowKeyLabelWidth, 20, p.windowKeyText));
  c.push_back(Ctl(Kind::Edit, p.windowKeyField, P, 10 + p.windowKeyLabelWidth, 36, 100, 20));
  // Each slot box under its item's name, so a whole slot name shows in it.
  for (int n = 1; n <= p.slots; ++n) {
    const int row = (n - 1) / 4, col = (n - 1) % 4;
    const int x = 8 + 124 * col, y = 60 + 46 * row;
    c.push_back(Label(L + "件" + std::to_string(n), P, x, y, 116, 18, ItemColumnTitle(n)));
    // An editable slot box: "无" and the slot names.
    plat::ControlDef box = Ctl(Kind::Combo, p.slotBox(n), P, x, y + 18, 116, 240, "无");
    box.items = {"无"};
    for (const auto& s : SlotNames(p.columns)) box.items.push_back(s);
    c.push_back(box);
  }
  c.push_back(Ctl(Kind::Button, p.doneButton, P, 330, 196, 76, 28, "完成"));
  c.push_back(Ctl(Kind::Button, p.cancelButton, P, 418, 196, 76, 28, "取消"));
}

}  // namespace

void AddOutfitPage(plat::WindowDef& w) {
  AddSetPage(w,
             {"换装", "一键换装", 4, outfit_page::kSuitList, outfit_page::kHelpLabel,
              outfit_text::Joined(outfit_text::kSuitHelp1, outfit_text::kSuitHelp2, "\r\n"), outfit_page::kFrequency,
              outfit_page::kOnOffHotkey, outfit_page::kAddButton, outfit_page::kButton, outfit_page::kEditor, outfit_page::kNameField, "套装1", outfit_page::kKeyField,
              outfit_page::kNoteField, outfit_page::kInventoryKey, "物品栏键", 56, outfit_page::kSlotBoxes, kSuitColumns, outfit_page::SlotBox,
              outfit_page::kDoneButton, outfit_page::kCancelButton},
             outfit_page::kSmartModeBox);
}

void AddFashionPage(plat::WindowDef& w) {
  AddSetPage(w,
             {"时装", "一键时装", 5, fashion_page::kFashionList, fashion_page::kHelpLabel,
              outfit_text::Joined(outfit_text::kFashionHelp1, outfit_text::kFashionHelp2, "\r\n"), fashion_page::kFrequency,
              fashion_page::kOnOffHotkey, fashion_page::kAddButton, fashion_page::kButton, fashion_page::kEditor, fashion_page::kNameField, "时装1",
              fashion_page::kKeyField, fashion_page::kNoteField, fashion_page::kDressUpKey, "装扮窗口键", 70, fashion_page::kSlotBoxes,
              kFashionColumns, fashion_page::SlotBox, fashion_page::kDoneButton, fashion_page::kCancelButton},
             nullptr);
}
