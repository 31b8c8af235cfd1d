#pragma once
// The three small windows that each hold one embedded browser on a game-data page.
#include <string>

#include "platform/gui.h"

inline constexpr const char* kAffinityQueryWindow = "AffinityQueryWindow";
inline constexpr const char* kSkillBuildSimWindow = "SkillBuildSimWindow";
inline constexpr const char* kMagicResistCalcWindow = "MagicResistCalcWindow";

// The pages' paths on the tools host.
inline constexpr const char* kAffinityQueryPath = "/dnf/hgd-qx/";
inline constexpr const char* kSkillBuildSimPath = "/tools/DNF_70/nqs.html";
inline constexpr const char* kMagicResistCalcPath = "/tools/dnf_magicresistance/qrn/web/";

// The controls of each: the picture box that crops the page, and the browser inside it.
namespace web_page_window {
inline constexpr const char* kBox = "图片框1";
inline constexpr const char* kBrowser = "超文本浏览框1";
inline constexpr const char* kNames[] = {kBox, kBrowser};
}  // namespace web_page_window

// Each loads its page (the address given) as the window is created.
plat::WindowDef AffinityQueryTemplate(const std::string& page);
plat::WindowDef SkillBuildSimTemplate(const std::string& page);
plat::WindowDef MagicResistCalcTemplate(const std::string& page);
