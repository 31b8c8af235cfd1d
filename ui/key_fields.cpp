#include "ui/key_fields.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kTab = "选择夹_主";
enum Page { kBasic = 1, kAutofire = 2, kShout = 3, kOutfit = 4, kFashion = 5, kUnequip = 6 };

void AddField(plat::WindowDef& w, const std::string& name, int page, int x, int y, const std::string& text = "") {
  auto& c = w.controls;
  if (std::any_of(c.begin(), c.end(), [&](const plat::ControlDef& d) { return d.name == name; })) return;
  plat::ControlDef d;
  d.kind = plat::Kind::Edit;
  d.name = name;
  d.parent = kTab;
  d.page = page;
  d.x = x;
  d.y = y;
  d.w = 96;
  d.h = 22;
  d.text = text;
  c.push_back(d);
}

}  // namespace

void AddKeyFields(plat::WindowDef& w) {
  // Basic page: the boss key, in the row of the boss-key switch.
  AddField(w, "编辑框_按键7", kBasic, 330, 262);
  // Auto-fire: the key of a new list row, the two dedicated keys, the on/off hotkey.
  AddField(w, "编辑框_连发按键", kAutofire, 20, 20, "X键");
  AddField(w, "编辑框_连发按键2", kAutofire, 20, 56, "1键");
  AddField(w, "编辑框_连发按键1", kAutofire, 20, 86, "J键");
  AddField(w, "编辑框_按键8", kAutofire, 20, 130);
  // Shout: the on/off hotkey and the ten loop keys, 1 to 9 then 0, in two rows.
  AddField(w, "编辑框_按键2", kShout, 20, 20);
  for (int n = 0; n < 10; ++n) {
    const int digit = (n + 1) % 10;
    AddField(w, "编辑框_喊话按键" + std::to_string(digit), kShout, 20 + 104 * (n % 5), 60 + 32 * (n / 5),
             "小键盘" + std::to_string(digit) + "键");
  }
  // Outfit: the on/off hotkey, a new suit's hotkey, the game's inventory key.
  AddField(w, "编辑框_按键5", kOutfit, 20, 20);
  AddField(w, "编辑框_换装键", kOutfit, 20, 56);
  AddField(w, "编辑框_换装键1", kOutfit, 20, 86);
  // Fashion: the on/off hotkey, a new set's hotkey, the game's dress-up window key.
  AddField(w, "编辑框_按键3", kFashion, 20, 20);
  AddField(w, "编辑框_时装键", kFashion, 20, 56);
  AddField(w, "编辑框_时装键1", kFashion, 20, 86);
  // Unequip: its hotkey.
  AddField(w, "编辑框_按键1", kUnequip, 20, 20);
}
