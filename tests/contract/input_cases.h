#pragma once
// Posted-input cases that every backend must give alike: the sim natively, the real
// Windows backend with the fake game under Wine. Header only: each runner includes it.
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "automation/input_primitives.h"

namespace input_cases {

struct Posted {
  uint32_t message;
  uint64_t wParam;
  int64_t lParam;
  bool operator==(const Posted&) const = default;
};

template <typename Stream>
Stream& operator<<(Stream& out, const Posted& p) {
  out << std::hex << "{0x" << p.message << ", 0x" << p.wParam << ", 0x" << p.lParam << "}" << std::dec;
  return out;
}

// Every mouse case puts the cursor here, in the game window's client coordinates (outside
// the window, so that moving it there sends the game nothing of its own).
inline constexpr plat::Point kCursorInClient{700, 211};

struct MouseCase {
  const char* name;
  int32_t button, action;
  std::optional<int32_t> x, y;
  std::vector<Posted> expect;
};

inline const std::vector<MouseCase>& MouseCases() {
  constexpr uint64_t kCtxW = 0x000206AE;
  auto L = [](int32_t x, int32_t y) { return PackPoint(x, y); };
  auto S = [](int64_t packed) { return int64_t(int32_t(uint32_t(packed) + 0x017F0249u)); };
  static const std::vector<MouseCase> cases = {
      {"left down at the inventory point", 1, 3, 284, 455,
       {{kWmMouseMove, 2, 0x01C7011C}, {kWmLButtonDown, 1, 0x01C7011C}}},
      {"right up carries the context menu", 2, 4, 100, 350,
       {{kWmMouseMove, 2, 0x015E0064}, {kWmRButtonUp, 2, 0x015E0064}, {kWmContextMenu, kCtxW, 0x02DD02AD}}},
      {"left click, button 0", 0, 0, 10, 20,
       {{kWmMouseMove, 2, L(10, 20)}, {kWmLButtonDown, 1, L(10, 20)}, {kWmLButtonUp, 0, L(10, 20)}}},
      {"left click, action 1", 1, 1, 639, 479,
       {{kWmMouseMove, 2, L(639, 479)}, {kWmLButtonDown, 1, L(639, 479)}, {kWmLButtonUp, 0, L(639, 479)}}},
      {"left double click", 1, 2, 5, 6,
       {{kWmMouseMove, 2, L(5, 6)}, {kWmLButtonDown, 1, L(5, 6)}, {kWmLButtonUp, 0, L(5, 6)},
        {kWmLButtonDblClk, 0, L(5, 6)}}},
      {"left up", 1, 4, 315, 345, {{kWmMouseMove, 2, L(315, 345)}, {kWmLButtonUp, 0, L(315, 345)}}},
      {"left, unknown action", 1, 9, 1, 2, {{kWmMouseMove, 2, L(1, 2)}}},
      {"right click: two context menus' worth in one", 2, 0, 40, 50,
       {{kWmMouseMove, 2, L(40, 50)}, {kWmRButtonDown, 2, L(40, 50)}, {kWmRButtonUp, 2, L(40, 50)},
        {kWmContextMenu, kCtxW, S(L(40, 50))}}},
      {"right double click", 2, 2, 40, 50,
       {{kWmMouseMove, 2, L(40, 50)}, {kWmRButtonDown, 2, L(40, 50)}, {kWmRButtonUp, 2, L(40, 50)},
        {kWmRButtonDblClk, 0, L(40, 50)}, {kWmContextMenu, kCtxW, S(L(40, 50))}}},
      {"right down", 2, 3, 355, 455,
       {{kWmMouseMove, 2, L(355, 455)}, {kWmRButtonDown, 2, L(355, 455)}, {kWmContextMenu, kCtxW, S(L(355, 455))}}},
      {"right, unknown action: move and context menu", 2, 7, 3, 4,
       {{kWmMouseMove, 2, L(3, 4)}, {kWmContextMenu, kCtxW, S(L(3, 4))}}},
      {"middle click", 3, 0, 7, 8,
       {{kWmMouseMove, 2, L(7, 8)}, {kWmMButtonDown, 0x10, L(7, 8)}, {kWmMButtonUp, 0, L(7, 8)}}},
      {"middle double click", 3, 2, 7, 8,
       {{kWmMouseMove, 2, L(7, 8)}, {kWmMButtonDown, 0x10, L(7, 8)}, {kWmMButtonUp, 0, L(7, 8)},
        {kWmMButtonDblClk, 0, L(7, 8)}}},
      {"middle down", 3, 3, 7, 8, {{kWmMouseMove, 2, L(7, 8)}, {kWmMButtonDown, 0x10, L(7, 8)}}},
      {"middle up", 3, 4, 7, 8, {{kWmMouseMove, 2, L(7, 8)}, {kWmMButtonUp, 0, L(7, 8)}}},
      {"wheel forward: no move, whatever the action", 4, 3, 200, 100, {{kWmMouseWheel, 0x00780010, S(L(200, 100))}}},
      {"wheel backward", 5, 0, 200, 100, {{kWmMouseWheel, 0xFF880010, S(L(200, 100))}}},
      {"unknown button: the move alone", 6, 0, 9, 9, {{kWmMouseMove, 2, L(9, 9)}}},
      {"x passed, y from the cursor", 1, 3, 10, std::nullopt,
       {{kWmMouseMove, 2, L(10, kCursorInClient.y)}, {kWmLButtonDown, 1, L(10, kCursorInClient.y)}}},
      {"y passed, x from the cursor", 1, 4, std::nullopt, 0,
       {{kWmMouseMove, 2, L(kCursorInClient.x, 0)}, {kWmLButtonUp, 0, L(kCursorInClient.x, 0)}}},
      {"both from the cursor", 6, 0, std::nullopt, std::nullopt,
       {{kWmMouseMove, 2, L(kCursorInClient.x, kCursorInClient.y)}}},
  };
  return cases;
}

// PostKeyToWindow without children: the key in wParam and lParam 0, by mode.
struct KeyPostCase {
  int32_t mode;
  uint32_t key;
  std::vector<Posted> expect;
};

inline const std::vector<KeyPostCase>& KeyPostCases() {
  static const std::vector<KeyPostCase> cases = {
      {1, 13, {{plat::kWmChar, 13, 0}}},
      {2, 0x41, {{plat::kWmSysKeyDown, 0x41, 0}, {plat::kWmSysKeyUp, 0x41, 0}}},
      {3, 0x70, {{plat::kWmKeyDown, 0x70, 0}}},
      {4, 0x70, {{plat::kWmKeyUp, 0x70, 0}}},
      {0, 0x20, {{plat::kWmKeyDown, 0x20, 0}, {plat::kWmKeyUp, 0x20, 0}}},
      {9, 0x20, {{plat::kWmKeyDown, 0x20, 0}, {plat::kWmKeyUp, 0x20, 0}}},
  };
  return cases;
}

}  // namespace input_cases
