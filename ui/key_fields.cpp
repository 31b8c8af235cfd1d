#include "ui/key_fields.h"

#include <algorithm>
#include <string>

#include "ui/control_builders.h"
#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_shout.h"

namespace {

enum Page { kBasic = 1, kAutofire = 2, kShout = 3, kOutfit = 4, kFashion = 5, kUnequip = 6 };

// A key field: the page's own where it has one, else one made here.
void AddField(plat::WindowDef& w, const std::string& name, int page, int x, int y, const std::string& text = "") {
  auto& c = w.controls;
  auto it = std::find_if(c.begin(), c.end(), [&](const plat::ControlDef& d) { return d.name == name; });
  if (it == c.end()) {
    c.push_back(ui::Ctl(plat::Kind::Edit, name, ui::TabPage(main_window::kPageTabs, page), x, y, 96, 22, text));
    it = c.end() - 1;
  }
  it->flags |= plat::kKeyCapture;
}

}  // namespace

void AddKeyFields(plat::WindowDef& w) {
  // Basic page: the boss key, in the row of the boss-key switch.
  AddField(w, main_window::kBossHotkey, kBasic, 330, 262);
  // Auto-fire: the key of a new list row, the two dedicated keys, the on/off hotkey.
  AddField(w, autofire_page::kKeyField, kAutofire, 20, 20, "X键");
  AddField(w, autofire_page::kKey2, kAutofire, 20, 56, "1键");
  AddField(w, autofire_page::kKey1, kAutofire, 20, 86, "J键");
  AddField(w, autofire_page::kOnOffHotkey, kAutofire, 20, 130);
  // Shout: the on/off hotkey and the ten loop keys, 1 to 9 then 0, in two rows.
  AddField(w, shout_page::kOnOffHotkey, kShout, 20, 20);
  for (int n = 0; n < shout_page::kKeys; ++n) {
    const int digit = (n + 1) % 10;
    AddField(w, ShoutKeyField(n), kShout, 20 + 104 * (n % 5), 60 + 32 * (n / 5), "小键盘" + std::to_string(digit) + "键");
  }
  // Outfit: the on/off hotkey, a new suit's hotkey, the game's inventory key.
  AddField(w, outfit_page::kOnOffHotkey, kOutfit, 20, 20);
  AddField(w, outfit_page::kKeyField, kOutfit, 20, 56);
  AddField(w, outfit_page::kInventoryKey, kOutfit, 20, 86);
  // Fashion: the on/off hotkey, a new set's hotkey, the game's dress-up window key.
  AddField(w, fashion_page::kOnOffHotkey, kFashion, 20, 20);
  AddField(w, fashion_page::kKeyField, kFashion, 20, 56);
  AddField(w, fashion_page::kDressUpKey, kFashion, 20, 86);
  // Unequip: its hotkey.
  AddField(w, unequip_group::kHotkey, kUnequip, 20, 20);
}
