#pragma once
#include <string>

struct FrameContext;

// MainWindow's created event.
void StartupSequence(FrameContext& prog);
void ApplySkin(FrameContext& prog);
void OfferDesktopShortcut(FrameContext& prog);
// Path of a shell special folder followed by "\", or "" when the shell gives none.
std::string SpecialFolderPath(FrameContext& prog, int csidl);

// The desktop link's file name, after SpecialFolderPath's trailing "\".
inline constexpr const char* kDesktopLinkName = "ZelqaDNFRavik.lnk";
