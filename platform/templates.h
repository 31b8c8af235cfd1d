#pragma once
// Window templates as data: what the GUI runtime builds a window from.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

using Colour = uint32_t;  // 0x00BBGGRR
constexpr Colour kNoColour = 0xFFFFFFFFu;

enum class Kind {
  Window, Label, PictureBox, PictureButton, Button, CheckBox, Radio, Edit, Combo, ListBox,
  ListView, Group, Shape, Tab, Timer, Progress, Spin, Browser, Balloon, StatusBar, FileDialog
};

enum class Border { None, Fixed, Sizable };

// Optional style bits of a control.
enum ControlFlags : unsigned {
  kMultiline = 1u << 0,   // edit box; a label: long lines wrap
  kReadOnly = 1u << 1,    // edit box
  kDropList = 1u << 2,    // combo box without edit part
  kHandCursor = 1u << 3,  // label or picture acting as a link
  kNumber = 1u << 4,      // edit box accepting digits only
  kCentre = 1u << 5,      // centred text
  kBold = 1u << 6,        // bold text
  kCheckBoxes = 1u << 7,  // list view with a check box per row
  kPassword = 1u << 8,    // edit box showing each character as an asterisk
  kKeyCapture = 1u << 9,  // edit box that takes keys, not text: Alt and F10 are keys there too
};

struct ControlDef {
  Kind kind = Kind::Label;
  std::string name;
  std::string parent;  // "" = the window; a tab control's pages use page >= 0
  int page = -1;
  int x = 0, y = 0, w = 0, h = 0;
  std::string text;
  Colour colour = kNoColour;   // text colour
  std::string picture;         // picture resource name
  bool visible = true;
  bool enabled = true;
  bool checked = false;        // check box ticked / radio button selected in the template
  std::vector<std::string> items;  // list, combo and tab captions; list-view column titles
  unsigned flags = 0;
  int interval = 0;            // timer interval in ms (0 = stopped)
  std::string hoverPicture;    // picture buttons: the pictures under the cursor and pressed
  std::string downPicture;
  Colour background = kNoColour;
  int fontSize = 0;            // 0 = the window's default
};

struct MenuDef {
  std::string name;
  std::vector<std::string> items;  // "" = separator; items are numbered from 1, separators skipped
};

struct WindowDef {
  std::string name;
  std::string className;
  std::string caption;
  int x = 50, y = 50, w = 0, h = 0;  // outer size
  Border border = Border::None;
  bool visible = true;
  bool topmost = false;
  bool enabled = true;  // a disabled window takes no mouse or keyboard input
  Colour background = kNoColour;
  std::string picture;
  std::string icon;  // picture resource of the window icon
  std::vector<ControlDef> controls;
  std::vector<MenuDef> menus;
  // Buttons a dialog's keys press: Return the default one (or a focused button), Escape the
  // cancel one. "" for none.
  std::string defaultButton, cancelButton;
};

}  // namespace plat
