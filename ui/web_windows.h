#pragma once
// The three small windows that each hold one embedded browser on a game-data page.
#include <string>

#include "platform/gui.h"

inline constexpr const char* kAffinityQueryWindow = "AffinityQueryWindow";
inline constexpr const char* kSkillBuildSimWindow = "SkillBuildSimWindow";
inline constexpr const char* kMagicResistCalcWindow = "MagicResistCalcWindow";
// Their controls: the picture box that crops the page, and the browser inside it.
inline constexpr const char* kWebPageBox = "图片框1";
inline constexpr const char* kWebPageBrowser = "超文本浏览框1";

// The pages' paths on the tools host.
inline constexpr const char* kAffinityQueryPath = "/dnf/hgd-qx/";
inline constexpr const char* kSkillBuildSimPath = "/tools/DNF_70/nqs.html";
inline constexpr const char* kMagicResistCalcPath = "/tools/dnf_magicresistance/qrn/web/";

// Each loads its page (the address given) as the window is created.
plat::WindowDef AffinityQueryTemplate(const std::string& page);
plat::WindowDef SkillBuildSimTemplate(const std::string& page);
plat::WindowDef MagicResistCalcTemplate(const std::string& page);
