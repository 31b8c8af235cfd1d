#pragma once
#include <string>

class Program;

// MainWindow's created event.
void StartupSequence(Program& prog);
void ApplySkin(Program& prog);
void OfferDesktopShortcut(Program& prog);
// Path of a shell special folder followed by "\", or "" when the shell gives none.
std::string SpecialFolderPath(Program& prog, int csidl);

// The desktop link's file name, after SpecialFolderPath's trailing "\".
inline constexpr const char* kDesktopLinkName = "ZelqaDNFRavik.lnk";
